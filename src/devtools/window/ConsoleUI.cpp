#include "devtools/window/ConsoleUI.h"

#include "engine/base/EnumName.h"
#include "engine/platform/Clipboard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/text/Unicode.h"

namespace Pellimore::DebugWindow::UI {
namespace {

constexpr char32_t MissingCharacter = U'\u25A1';
const Vec2 ListTop{0, 1};
const Vec2 ListEnd{0, 0};

ILogHistory& History() { return DebugServiceContainer::Instance()->LogHistory(); }

}  // namespace

std::string UiUtilities::GetValidStringForFont(const Label& font, const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    bool isChanged = false;
    for (char32_t& character : characters) {
        if (character == U'\n' || font.HasCharacter(character)) continue;
        character = MissingCharacter;
        isChanged = true;
    }
    return isChanged ? EncodeUtf8(characters) : text;
}

void LogMessageUI::Describe(TypeBuilder<LogMessageUI>& type) {
    type.Field("infoColor", &LogMessageUI::infoColor);
    type.Field("warningColor", &LogMessageUI::warningColor);
    type.Field("errorColor", &LogMessageUI::errorColor);
    type.Field("logLevelLabel", &LogMessageUI::logLevelLabel);
    type.Field("logMessageLabel", &LogMessageUI::logMessageLabel);
    type.Field("button", &LogMessageUI::button);
}

void LogMessageUI::SetContent(const struct LogMessage& message, Action<> onClick) {
    LogMessage = message;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
    logLevelLabel->SetText(fmt::format("[{}]", EnumName(message.Level)));
    logLevelLabel->SetColor(message.IsErrorType()                ? errorColor
                            : message.Level == LogLevel::Warning ? warningColor
                                                                 : infoColor);
    logMessageLabel->SetText(UiUtilities::GetValidStringForFont(*logMessageLabel, message.Message));
}

void LogMessageUI::OnDestroyed() {
    if (button) button->onClick.RemoveAllListeners();
}

void ConsoleUI::Describe(TypeBuilder<ConsoleUI>& type) {
    type.Field("logScrollRect", &ConsoleUI::logScrollRect);
    type.Field("detailedViewScrollRect", &ConsoleUI::detailedViewScrollRect);
    type.Field("logMessageUITemplate", &ConsoleUI::logMessageUITemplate);
    type.Field("detailLog", &ConsoleUI::detailLog);
    type.Field("logListParent", &ConsoleUI::logListParent);
    type.Property("ShowErrors", &ConsoleUI::ShowErrors);
    type.Property("detailedLogMessage", &ConsoleUI::detailedLogMessage);
    type.Operation("SetShowErrors", &ConsoleUI::SetShowErrors);
    type.Operation("SetShowWarnings", &ConsoleUI::SetShowWarnings);
    type.Operation("SetShowInfos", &ConsoleUI::SetShowInfos);
    type.Operation("SetScrollToEndOnLog", &ConsoleUI::SetScrollToEndOnLog);
    type.Operation("UpdateForFilters", &ConsoleUI::UpdateForFilters);
    type.Operation("ScrollToTop", &ConsoleUI::ScrollToTop);
    type.Operation("ScrollToEnd", &ConsoleUI::ScrollToEnd);
    type.Operation("CopyDetailedLogToClipboard", &ConsoleUI::CopyDetailedLogToClipboard);
    type.Operation("CopyLogHistoryToClipboard", &ConsoleUI::CopyLogHistoryToClipboard);
}

void ConsoleUI::OnStarted() {
    ShowErrors = ShowWarnings = ShowInfos = ScrollToEndOnLog = true;
    for (const LogMessage& message : History().Messages()) QueueMessage(message);
    History().LogReceived().AddListener({this, &ConsoleUI::QueueMessage});
    ScrollToEnd();
}

void ConsoleUI::OnDestroyed() {
    if (DebugServiceContainer::IsInitialized())
        History().LogReceived().RemoveListener({this, &ConsoleUI::QueueMessage});
}

void ConsoleUI::OnLateFrame() {
    const bool isAtEnd = logScrollRect->NormalizedPosition().y <= 0.001f;
    const bool follows = !uiMessageQueue.empty() && (isAtEnd || ScrollToEndOnLog);
    for (const LogMessage& message : std::exchange(uiMessageQueue, {})) {
        const Ref<LogMessageUI> entry = Instantiate(logMessageUITemplate, logListParent)->GetComponent<LogMessageUI>();
        entry->SetContent(message, {this, [this, message] { ShowDetailedLog(message); }});
        ApplyFilters(*entry);
    }
    while (logListParent->ChildCount() > History().Count())
        DestroyImmediately(logListParent->Children().At(0).GetObject());
    if (follows) ScrollToEnd();
}

void ConsoleUI::ApplyFilters(const LogMessageUI& entry) const {
    const LogLevel level = entry.GetLogMessage().Level;
    const bool isShown = level == LogLevel::Warning ? ShowWarnings : level == LogLevel::Log ? ShowInfos : ShowErrors;
    entry.GetObject().SetActive(isShown);
}

void ConsoleUI::UpdateForFilters() {
    for (const Transform& child : logListParent->Children()) {
        if (const auto entry = child.GetObject().GetComponent<LogMessageUI>()) ApplyFilters(*entry);
    }
}

void ConsoleUI::ScrollToTop() { ScrollToNormalizedPosition(logScrollRect, ListTop); }
void ConsoleUI::ScrollToEnd() { ScrollToNormalizedPosition(logScrollRect, ListEnd); }

void ConsoleUI::CopyDetailedLogToClipboard() { Clipboard::SetText(detailedLogMessage); }

void ConsoleUI::CopyLogHistoryToClipboard() {
    std::string all;
    for (const LogMessage& message : History().Messages()) all += message.ToString();
    Clipboard::SetText(all);
}

void ConsoleUI::ShowDetailedLog(const LogMessage& message) {
    detailedLogMessage = message.ToString();
    detailLog->SetText(UiUtilities::GetValidStringForFont(*detailLog, detailedLogMessage));
    ScrollToNormalizedPosition(detailedViewScrollRect, ListTop);
}

void ConsoleUI::ScrollToNormalizedPosition(Ref<ScrollView> view, Vec2 position) {
    const auto recorded =
        std::ranges::find_if(scrollRectNormalizedPositions, [&](const auto& each) { return each.first == view; });
    if (recorded != scrollRectNormalizedPositions.end()) {
        recorded->second = position;
    } else {
        scrollRectNormalizedPositions.emplace_back(view, position);
    }
    if (!scrollToPositionRoutine) scrollToPositionRoutine = StartRoutine(ScrollAtEndOfFrame());
}

TimedRoutine ConsoleUI::ScrollAtEndOfFrame() {
    co_await EndOfFrame();
    UiSystem::Get().UpdateLayout();
    for (const auto& [view, position] : std::exchange(scrollRectNormalizedPositions, {})) {
        if (view) view->SetNormalizedPosition(position);
    }
    UiSystem::Get().UpdateLayout();
}

}  // namespace Pellimore::DebugWindow::UI
