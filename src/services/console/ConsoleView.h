#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/base/StaticReset.h"
#include "engine/events/Delegate.h"
#include "engine/scene/SceneComponent.h"

class InputBox;
class Label;

namespace Pellimore::UI {

/// The developer's console: the end of the log, and a line to type commands in. Commands can be registered and run
/// whether or not there is a view. Only the first view does anything.
class ConsoleView : public SceneComponent {
public:
    using Arguments = std::vector<std::string>;
    using Command = Action<const Arguments&>;

    /// How many messages are kept.
    static constexpr std::size_t History = 40;

    static void Describe(TypeBuilder<ConsoleView>& type);

    /// Replaces any command of that name.
    static void RegisterCommand(const std::string& name, Command command) { Commands[name] = std::move(command); }
    static void ExecuteCommand(const std::string& name, const Arguments& arguments);
    /// To the log and the console. Does nothing when there is no view.
    static void Echo(const std::string& message, LogKind kind = LogKind::Info);

    void ShowConsoleView() { SetOpen(true); }
    void HideConsoleView() { SetOpen(false); }
    /// Runs the line that has been typed.
    void ExecuteCommand();

    static inline Ref<ConsoleView> Instance;

private:
    static std::vector<std::string> CommandNames();
    static std::vector<std::string> PotentialMatches(std::string_view text);
    static void EchoWords(const Arguments& words);
    static void Help(const Arguments& arguments);

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { subscription.reset(); }

    void SetOpen(bool isOpen);
    void Subscribe();
    void Show(const LogEntry& entry);
    void AddLine(std::string line);
    void Clear(const Arguments&);
    void ShowLines();
    void Complete();
    std::string CompletionGhost() const;

    static inline std::map<std::string, Command> Commands;
    static const StaticReset reset;

    Ref<Label> output;
    Ref<InputBox> input;
    Ref<Label> autofillPreview;
    Ref<SceneObject> showButton;
    Ref<SceneObject> consoleView;

    std::deque<std::string> log;  ///< Oldest first.
    std::optional<LogListener> subscription;
};

}  // namespace Pellimore::UI

using Pellimore::UI::ConsoleView;
