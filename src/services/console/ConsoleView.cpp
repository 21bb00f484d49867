/*
 * Keeps a table of named commands, runs typed lines against it, and shows the latest log entries.
 * Log messages arrive through the subscription, pass through Show for their colour and end in
 * AddLine, which holds the bounded history. Each frame the open console handles Tab, the
 * completion preview and Return, in that order. The command table is static and the view that
 * serves it is Instance.
 */
#include "services/console/ConsoleView.h"

#include <fmt/ranges.h>

#include "engine/base/Strings.h"
#include "engine/ui/controls/InputBox.h"
#include "engine/ui/graphics/Label.h"
#include "services/console/CommandCompletion.h"

const StaticReset ConsoleView::reset([] { Commands.clear(); });

void ConsoleView::Describe(TypeBuilder<ConsoleView>& type) {
    type.Field("output", &ConsoleView::output);
    type.Field("input", &ConsoleView::input);
    type.Field("autofillPreview", &ConsoleView::autofillPreview);
    type.Field("showButton", &ConsoleView::showButton);
    type.Field("consoleView", &ConsoleView::consoleView);
    type.Operation("ShowConsoleView", &ConsoleView::ShowConsoleView);
    type.Operation("HideConsoleView", &ConsoleView::HideConsoleView);
    // ExecuteCommand is overloaded, so a lambda picks the one without arguments, and the plus
    // turns it into a plain function pointer.
    type.Operation("ExecuteCommand", +[](ConsoleView& self) { self.ExecuteCommand(); });
}

void ConsoleView::ExecuteCommand(const std::string& name, const Arguments& arguments) {
    // The lookup minds letter case while the suggestions do not: "Help" is not run, but the answer
    // suggests "help".
    if (const auto found = Commands.find(name); found != Commands.end()) return found->second(arguments);

    const std::vector<std::string> matches = PotentialMatches(name);
    if (matches.empty()) return Echo(fmt::format("'{}' is not a recognised command.", name), LogKind::Error);
    Echo(fmt::format("'{}' is not a recognised command, did you mean {}.", name, fmt::join(matches, ", ")),
         LogKind::Error);
}

void ConsoleView::Echo(const std::string& message, LogKind kind) {
    if (!Instance) return;
    // The listener is off while the message goes to the log. Otherwise the console would show it
    // twice: once from the log, and once in bold from the call to Show below.
    Instance->subscription.reset();
    Log::Write(kind, "Console: " + message);
    Instance->Subscribe();
    Instance->Show({kind, "<b>" + message + "</b>", "at " + Instance->DebugName()});
}

void ConsoleView::ExecuteCommand() {
    const std::string line = input->GetText();
    if (line.empty()) return;
    // Added before the command runs, so that its output follows the line that caused it.
    AddLine(fmt::format("<color=#BBB>> {}</color>", line));
    const std::vector<std::string> words = Strings::Split(Strings::Trim(line), ' ');
    input->SetText("");
    // The first word is the name and the rest are arguments: "echo a b" runs "echo" with "a" and
    // "b".
    ExecuteCommand(words.front(), {words.begin() + 1, words.end()});
}

std::vector<std::string> ConsoleView::CommandNames() {
    std::vector<std::string> names;
    // The map is ordered, so help and suggestions list the names sorted.
    for (const auto& [name, command] : Commands) names.push_back(name);
    return names;
}

std::vector<std::string> ConsoleView::PotentialMatches(std::string_view text) {
    return CommandCompletion::PotentialMatches(CommandNames(), text);
}

void ConsoleView::EchoWords(const Arguments& words) {
    if (!words.empty()) Echo(fmt::format("{}", fmt::join(words, " ")));
}

void ConsoleView::Help(const Arguments& arguments) {
    // Only the first argument counts, as the beginning of the names to list.
    for (const std::string& name : arguments.empty() ? CommandNames() : PotentialMatches(arguments.front())) Echo(name);
}

void ConsoleView::OnCreated() {
    if (Instance) return;
    Instance = this;
    GetObject().KeepAcrossLoads();
    GetObject().SetName("(Singleton) Console View");
    RegisterCommand("echo", &EchoWords);
    RegisterCommand("help", &Help);
    RegisterCommand("clear", {this, &ConsoleView::Clear});
    // Comes before the message below, so that the listener is already in place for it.
    Subscribe();
    Log::Info("ConsoleView Initialized");
}

void ConsoleView::OnFrame() {
    if (Instance != this || !consoleView->IsActiveInHierarchy()) return;
    // Completion comes before the preview, which then matches the completed text in the same
    // frame.
    if (input->IsEditing() && Keyboard::WasPressed(Key::Tab)) Complete();
    autofillPreview->SetText(CompletionGhost());
    if (input->IsEditing() && Keyboard::WasPressed(Key::Return)) ExecuteCommand();
}

void ConsoleView::SetOpen(bool isOpen) {
    showButton->SetActive(!isOpen);
    consoleView->SetActive(isOpen);
    // Has to follow the activation, because ShowLines does nothing while the output is inactive.
    // This brings in the lines that were added while the console was closed.
    ShowLines();
}

void ConsoleView::Subscribe() {
    // Replaces any earlier listener, so a view never holds two.
    subscription.emplace([this](const LogEntry& entry) { Show(entry); });
}

void ConsoleView::Show(const LogEntry& entry) {
    if (entry.kind == LogKind::Info) return AddLine(entry.message);
    if (entry.kind == LogKind::Warning) return AddLine(fmt::format("<color=#FFC>{}</color>", entry.message));
    AddLine(fmt::format("<color=#FBB>{}</color>", entry.message));
    // The stack trace is an entry of its own and takes a second place in the history.
    if (entry.kind == LogKind::Exception) AddLine(fmt::format("<color=#FBB>{}</color>", entry.stackTrace));
}

void ConsoleView::AddLine(std::string line) {
    log.push_back(std::move(line));
    // Each call adds one entry, so dropping one is enough to keep to the limit.
    if (log.size() > History) log.pop_front();
    ShowLines();
}

void ConsoleView::Clear(const Arguments&) {
    log.clear();
    ShowLines();
}

/// A closed console, as it always is in a release, does not pay for joining its lines at every message.
void ConsoleView::ShowLines() {
    if (output && output->IsActiveAndEnabled()) output->SetText(fmt::format("{}", fmt::join(log, "\n")));
}

void ConsoleView::Complete() {
    const std::vector<std::string> matches = PotentialMatches(input->GetText());
    const std::string closest = CommandCompletion::ClosestPartialMatch(matches);
    // With "clear" and "close" registered, Tab turns "c" into "cl". The next Tab can add nothing,
    // and lists both names instead.
    if (closest.size() > input->GetText().size()) return input->SetText(closest);
    for (const std::string& match : matches) Echo(match);
}

/// What has been typed is there but unseen, so that the missing letters stand behind the real ones.
std::string ConsoleView::CompletionGhost() const {
    const std::string typed = input->GetText();
    // After a space come the arguments, for which there is no completion.
    if (typed.find(' ') != std::string::npos) return "";
    const std::string closest = CommandCompletion::ClosestPartialMatch(PotentialMatches(typed));
    // Each match begins with what was typed, so the shared beginning is at least as long and the
    // cut stays in range. For "EC" and the command "echo", an invisible "EC" is followed by "ho".
    return closest.empty() ? "" : "<color=#0000>" + typed + "</color>" + closest.substr(typed.size());
}
