#include <gtest/gtest.h>

#include "ZorvelUI/ReleaseNotes.hpp"

namespace zorvel {
namespace {

using NotesSection = ReleaseNotes::Section;

TEST(ReleaseNotesTest, SortsParagraphsAroundTheListsAndKeepsBoldOnlyInItems) {
    auto notes = ReleaseNotes::parse(R"(<html><head><title>x</title><p>In the head</p></head>
<BODY>
  <p class="date">Jan 5, 2027</p>
  <p>Zorvel <b>1.2</b> is here.</p>
  <p class="lead">It tucks faster.</p>
  <h2>New <strong>things</strong></h2>
  <ul><li>A <b>search</b> panel</li><li>Profiles</li></ul>
  <p>Between the lists.</p>
  <h2>Fixed</h2>
  <ul><li>The icon stays put</li></ul>
  <p class="updated-on">a date</p>
  <p>Thanks for reading.</p>
</BODY></html>)");
    EXPECT_EQ(notes.intro, "Zorvel 1.2 is here. It tucks faster.");
    EXPECT_EQ(notes.sections, (std::vector<NotesSection>{{"New things", {"A **search** panel", "Profiles"}},
                                                         {"Fixed", {"The icon stays put"}}}));
    EXPECT_EQ(notes.closing, "Between the lists. Thanks for reading.");
}

TEST(ReleaseNotesTest, ItemsBeforeAHeadingAndFixesParagraphs) {
    // An item of tags alone opens no section, so the paragraph after it is still the introduction.
    auto notes = ReleaseNotes::parse(
        "<p id=\"fixes\">Fixes first.</p><li><a href=\"x\"><img src=\"y\"></a></li><p>Intro late.</p><li>one</li>");
    EXPECT_EQ(notes.intro, "Intro late.");
    EXPECT_EQ(notes.sections, (std::vector<NotesSection>{{"", {"one"}}}));
    EXPECT_EQ(notes.closing, "Fixes first.");
}

TEST(ReleaseNotesTest, NestedListsEndAtTheFirstClosingItem) {
    auto notes = ReleaseNotes::parse("<ul><li>outer<ul><li>inner one</li><li>inner two</li></ul></li></ul>");
    EXPECT_EQ(notes.sections, (std::vector<NotesSection>{{"", {"outerinner one", "inner two"}}}));
}

TEST(ReleaseNotesTest, NothingUsableIsEmpty) {
    for (const char* html : {"", "<div>only a div</div>", "<p> </p><li><br></li><h2><i></i></h2>", "<p>open",
                             "<li class=x", "<param>x</param><pre>y</pre><lis>z</lis>"})
        EXPECT_TRUE(ReleaseNotes::parse(html).isEmpty()) << html;
}

TEST(ReleaseNotesTest, MarkdownDecodesEntitiesOnceAndCollapsesWhiteSpace) {
    struct Row {
        const char* html;
        const char* text;
    };
    const Row rows[] = {
        {"<b>bold</b> and <STRONG class=x>strong</ strong >", "**bold** and **strong**"},
        {"a<br>b", "ab"},
        {"a <a href=\"https://x\">link</a> here", "a link here"},
        {"&amp;lt; stays", "&lt; stays"},
        {"&lt;b&gt; is text", "<b> is text"},
        {"&#x41;&#65;", "AA"},
        {"&#X41; &#xD800; &#4294967296; &#12a;", "&#X41; &#xD800; &#4294967296; &#12a;"},
        {"&rsquo;&ldquo;&hellip;&mdash;&unknown;", "\u2019\u201C\u2026\u2014&unknown;"},
        {"a&nbsp;&nbsp;b \t\r\n c", "a\u00A0\u00A0b c"},
        {"  \n padded \n ", "padded"},
        {"<brief>not bold</brief>", "not bold"},
        {"1 < 2 > 0", "1 0"},
    };
    for (const auto& row : rows) EXPECT_EQ(ReleaseNotes::markdown(row.html), row.text) << row.html;
}

TEST(ReleaseNotesTest, StyledRunsComeFromPairsOfMarks) {
    using Run = ReleaseNotes::Run;
    EXPECT_EQ(ReleaseNotes::styledRuns("A **search** panel"),
              (std::vector<Run>{{"A ", false}, {"search", true}, {" panel", false}}));
    EXPECT_EQ(ReleaseNotes::styledRuns("**all**"), (std::vector<Run>{{"all", true}}));
    EXPECT_EQ(ReleaseNotes::styledRuns("a ** lone"), (std::vector<Run>{{"a ** lone", false}}));
    EXPECT_EQ(ReleaseNotes::styledRuns("[link](https://x) *em*"),
              (std::vector<Run>{{"[link](https://x) *em*", false}}));
}

TEST(ReleaseNotesTest, UnclosedTagsOfAMegabyteParseInOnePass) {
    // Quadratic matching would take hours here; every step walks the text once.
    for (std::string unit : {"<p>", "<li class=\"a\">", "<h2", "<b>", "<", "&#", "<p <li <h2 "}) {
        std::string html;
        while (html.size() < (1 << 20)) html += unit;
        auto notes = ReleaseNotes::parse(html);
        EXPECT_TRUE(notes.isEmpty()) << unit;
        (void)ReleaseNotes::markdown(html);
    }
}

}  // namespace
}  // namespace zorvel
