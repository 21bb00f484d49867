/*
 * Follows text from UTF-8 bytes through colour tags and line breaking to placed glyphs. The first
 * two cases need no engine; the others show a label of known size and read the block it lays out.
 */
#include <set>

#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/text/Unicode.h"

namespace {

using testing::ElementsAre;

class TextTest : public UiTest {
protected:
    Label& ShowLabel(const std::string& text, const std::string& fields, int width = 200) {
        Show(fmt::format("[{{name: Text, components: {{RectTransform: {{size: [{}, 50]}}, Label: {{{}}}}}}}]", width,
                         fields));
        // The text is set directly so that it needs no YAML quoting. Each call loads a new scene,
        // so a label or block from an earlier call must not be used afterwards.
        Find<Label>("Text")->SetText(text);
        return *Find<Label>("Text");
    }
};

TEST(UnicodeTest, KeepsGoodTextAndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("aßم€🚂"), U"aßم€🚂");
    EXPECT_EQ(EncodeUtf8(U"aßم€🚂"), "aßم€🚂");
    // Each bad byte gets its own replacement: two for the overlong pair, two for the sequence that
    // is cut short.
    EXPECT_EQ(DecodeUtf8("\xC0\xAFx\xE2\x82"), U"\uFFFD\uFFFDx\uFFFD\uFFFD");
}

TEST(StyledTextTest, ColoursNestAndOtherTagsAreText) {
    // The inner closing tag returns to red. The surplus closing tag and the unreadable colour stay
    // in the text, without a colour.
    const StyledText text = StyledText::Rich("<color=#F00>a<color=#0000>b</color>c</color></color><color=#x>");
    EXPECT_EQ(text.characters, U"abc</color><color=#x>");
    EXPECT_EQ(text.styles[0].color, (Color{1, 0, 0}));
    EXPECT_EQ(text.styles[1].color, Color::Clear);
    EXPECT_EQ(text.styles[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text.styles[3].color);
}

TEST_F(TextTest, BreaksAtBlanksAndLineFeedsAndInsideWordsThatCannotFit) {
    const Label& label = ShowLabel("größer <color=#F00>Bahnhof</color>\n\nan Bord", "markup: true");
    // Starts are byte offsets into the text with its tags. "größer " takes 9 bytes, and the empty
    // line starts at 37, right after the first line feed.
    EXPECT_THAT(label.LineStarts(), ElementsAre(0, 9, 37, 38));

    const TextBlock& block = ShowLabel("Lokomotivführer", "", 100).Block();
    EXPECT_GE(block.lines.size(), 3u);
    for (const Rect& line : block.lineBoxes) EXPECT_LE(line.width, 100);
}

TEST_F(TextTest, ShrinksUntilAWordFitsWhole) {
    const TextBlock& block = ShowLabel("Lokomotivführer", "minFontSize: 10").Block();
    ASSERT_EQ(block.lineBoxes.size(), 1u);
    // The width must come close to the 200 available, so the text shrinks no further than needed.
    EXPECT_NEAR(block.lineBoxes[0].width, 194, 6);
    EXPECT_EQ(ShowLabel("Ja", "minFontSize: 10").Block().fontSize, 32);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRightWithNumbersInOrder) {
    const Label& label = ShowLabel("ببب 12", "alignment: Left");
    const TextBlock& block = label.Block();
    std::vector<std::size_t> order;
    std::set<std::uint32_t> letterForms;
    for (const PlacedGlyph& glyph : block.glyphs) {
        EXPECT_NE(glyph.index, 0u) << "no font has character " << glyph.character;
        // A character may yield several glyphs in a row; it is noted once.
        if (order.empty() || order.back() != glyph.character) order.push_back(glyph.character);
        if (glyph.character < 3) letterForms.insert(glyph.index);
    }
    // From left to right come the digits in reading order, the blank, then the letters backwards.
    EXPECT_THAT(order, ElementsAre(4, 5, 3, 2, 1, 0));
    // One letter three times must give three shapes: initial, medial and final.
    EXPECT_GE(letterForms.size(), 3u);
    // Measured from the middle of a box 200 wide, 100 is the right edge, although the label asks
    // for Left.
    EXPECT_NEAR(block.lineBoxes[0].Max().x, 100, 0.01f);
    EXPECT_FALSE(label.HasCharacter(U'🚂'));
}

}  // namespace
