/*
 * Drives the developer console through its on-screen input box and reads back its output label.
 * The fixture relaunches as a development build, opens the console and clears it, so a test sees
 * only the lines it causes. Type sends text and one closing key, then Typed and Lines show what
 * the input and the output hold.
 */
#include "engine/base/Strings.h"
#include "engine/ui/controls/InputBox.h"
#include "services/console/ConsoleView.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;

/// The console open and empty, with the caret in its line.
class ConsoleViewTest : public ServicesTest {
protected:
    ConsoleViewTest() {
        settings.platform.isDevelopmentBuild = true;
        Relaunch();
        Stage("[{name: Anything}]");
        Tap("ShowConsole");
        Step(10);  // Start-up has had its say.
        ConsoleView::ExecuteCommand("clear", {});
    }

    void Type(const std::string& text, ::Key key) {
        Tap("ConsoleInput");
        Keyboard::Get().Type(text);
        Step();
        PressKey(key);
    }

    static std::string Typed() { return Find<InputBox>("ConsoleInput")->GetText(); }
    static std::vector<std::string> Lines() { return Strings::Split(TextOf("ConsoleOutput"), '\n'); }
};

TEST_F(ConsoleViewTest, KeepsTheLastFortyMessages) {
    for (int number = 1; number <= 40; ++number) Log::Info("{}", number);
    Log::Warning("41");
    ASSERT_THAT(Lines(), SizeIs(40));
    // Forty-one messages went in, so "1" has dropped out and "2" is now the oldest.
    EXPECT_EQ(Lines().front(), "2");
    EXPECT_EQ(Lines().back(), "<color=#FFC>41</color>");
}

TEST_F(ConsoleViewTest, RunsTheTypedLine) {
    ConsoleView::RegisterCommand("note", Unowned([this](const ConsoleView::Arguments& words) { heard = words; }));
    Type(" note a  b ", Key::Return);
    // The outer spaces and the command word are gone, but the double space between a and b leaves
    // an empty word.
    EXPECT_THAT(heard, ElementsAre("a", "", "b"));
    EXPECT_EQ(Typed(), "");

    Type("echo all aboard", Key::Return);
    Type("he", Key::Return);
    EXPECT_THAT(Lines(),
                ElementsAre(_, "<color=#BBB>> echo all aboard</color>", "<b>all aboard</b>", _,
                            "<color=#FBB><b>'he' is not a recognised command, did you mean help.</b></color>"));
    EXPECT_THAT(log.TakeFailures(), SizeIs(1));
}

TEST_F(ConsoleViewTest, CompletesAsFarAsTheCommandsAgreeAndThenListsThem) {
    ConsoleView::RegisterCommand("get_lang", {});
    ConsoleView::RegisterCommand("get_string", {});
    Type("GE", Key::End);
    // A colour of #0000 has no opacity, so the typed letters keep their width unseen and the
    // suggested "t_" lines up after them.
    EXPECT_EQ(TextOf("Ghost"), "<color=#0000>GE</color>t_");
    PressKey(Key::Tab);
    EXPECT_EQ(Typed(), "get_");
    PressKey(Key::Tab);
    EXPECT_THAT(Lines(), ElementsAre("<b>get_lang</b>", "<b>get_string</b>"));
}

}  // namespace
