/*
 * Declares the console's scene components and the text filter for their labels. ConsoleUI takes in
 * messages by appending copies to a queue, apart from any work on the list. Each LogMessageUI
 * keeps its own copy of one message, and ApplyFilters gets such a row as const. The filter and
 * scroll settings are plain flags whose setters store the value and do nothing else.
 */
#pragma once

#include <map>

#include "devtools/service/DebugService.h"
#include "engine/math/Color.h"
#include "engine/routines/Routines.h"
#include "engine/scene/loading/ObjectTemplate.h"

class Button;

class Label;
class ScrollView;
class Transform;

namespace Pellimore::DebugWindow::UI {

/// Keeps only the characters that the label can show; each other one becomes a white square.
namespace UiUtilities {

std::string GetValidStringForFont(const Label& font, const std::string& text);

}  // namespace UiUtilities

/// One line of the console's list.
class LogMessageUI : public SceneComponent {
public:
    static void Describe(TypeBuilder<LogMessageUI>& type);

    void SetContent(const LogMessage& message, Action<> onClick);
    // Refers to the row's own copy, so a caller must not keep the reference past the row's life.
    const LogMessage& GetLogMessage() const { return LogMessage; }

private:
    void OnDestroyed() override;

    ::Color infoColor;
    ::Color warningColor;
    ::Color errorColor;
    Ref<Label> logLevelLabel;
    Ref<Label> logMessageLabel;
    Ref<Button> button;
    struct LogMessage LogMessage;
};

/// The log as a list that can be filtered, with the whole of one message below it.
class ConsoleUI : public SceneComponent {
public:
    static void Describe(TypeBuilder<ConsoleUI>& type);

    bool ShowErrors = true;
    bool ShowWarnings = true;
    bool ShowInfos = true;
    bool ScrollToEndOnLog = true;

    // Stores the flag alone, as the three setters after it do: no row is touched by the call
    // itself.
    void SetShowErrors(bool isOn) { ShowErrors = isOn; }
    void SetShowWarnings(bool isOn) { ShowWarnings = isOn; }
    void SetShowInfos(bool isOn) { ShowInfos = isOn; }
    void SetScrollToEndOnLog(bool isOn) { ScrollToEndOnLog = isOn; }
    void UpdateForFilters();
    void ScrollToTop();
    void ScrollToEnd();
    void CopyDetailedLogToClipboard();
    void CopyLogHistoryToClipboard();
    void ShowDetailedLog(const LogMessage& message);

    const std::string& DetailedLogMessage() const { return detailedLogMessage; }

private:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    // Copies the message, so the reference need not outlive the call, and a burst of logs costs
    // just one append each here.
    void QueueMessage(const LogMessage& message) { uiMessageQueue.push_back(message); }
    void ApplyFilters(const LogMessageUI& entry) const;
    void ScrollToNormalizedPosition(Ref<ScrollView> view, Vec2 position);
    TimedRoutine ScrollAtEndOfFrame();

    Ref<ScrollView> logScrollRect;
    Ref<ScrollView> detailedViewScrollRect;
    AssetRef<ObjectTemplate> logMessageUITemplate;
    Ref<Label> detailLog;
    Ref<Transform> logListParent;
    // Pairs a view with a position, so positions for several views can wait together; the vector
    // itself does not stop a view from appearing twice.
    std::vector<std::pair<Ref<ScrollView>, Vec2>> scrollRectNormalizedPositions;
    std::vector<LogMessage> uiMessageQueue;
    std::string detailedLogMessage;
    RoutineHandle scrollToPositionRoutine;
};

}  // namespace Pellimore::DebugWindow::UI
