#include <gtest/gtest.h>

#include "Updater/FeedReader.hpp"
#include "Updater/Rfc822Date.hpp"

namespace {

using updater::FeedReader;

std::string feed(const std::string& items) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:zu="https://zorvel.tamblewick.com/xml/updates">
  <channel>
    <title>Zorvel</title>
)" + items + R"(
  </channel>
</rss>)";
}

TEST(FeedReaderTest, ReadsEveryFieldOfAnItem) {
    auto read = FeedReader::read(feed(R"(
    <item>
      <title>Zorvel 1.2</title>
      <link>https://zorvel.tamblewick.com/1.2</link>
      <zu:version>120</zu:version>
      <zu:shortVersionString>1.2</zu:shortVersionString>
      <zu:minimumSystemVersion>15.0</zu:minimumSystemVersion>
      <zu:maximumSystemVersion>27.9</zu:maximumSystemVersion>
      <zu:criticalUpdate/>
      <zu:informationalUpdate></zu:informationalUpdate>
      <zu:releaseNotesLink>https://zorvel.tamblewick.com/notes/1.2.html</zu:releaseNotesLink>
      <zu:fullReleaseNotesLink>https://zorvel.tamblewick.com/notes</zu:fullReleaseNotesLink>
      <description><![CDATA[<h2>New</h2><ul><li>Faster</li></ul>]]></description>
      <pubDate>Tue, 05 Jan 2027 10:00:00 +0100</pubDate>
      <enclosure url="https://dl.tamblewick.com/Zorvel-1.2.tar.gz" length="4096" type="application/gzip"
                 zu:edSignature="c2lnbmF0dXJl"/>
    </item>
    <item><zu:version>110</zu:version></item>)"));
    ASSERT_TRUE(read.feed) << read.problem;
    EXPECT_EQ(read.feed->title, "Zorvel");
    ASSERT_EQ(read.feed->items.size(), 2u);
    const auto& item = read.feed->items[0];
    EXPECT_EQ(item.title, "Zorvel 1.2");
    EXPECT_EQ(item.version, "120");
    EXPECT_EQ(item.displayVersion(), "1.2");
    EXPECT_EQ(item.minimumSystemVersion, "15.0");
    EXPECT_EQ(item.maximumSystemVersion, "27.9");
    EXPECT_TRUE(item.critical);
    EXPECT_TRUE(item.informational);
    EXPECT_EQ(item.infoURL, "https://zorvel.tamblewick.com/1.2");
    EXPECT_EQ(item.releaseNotesURL, "https://zorvel.tamblewick.com/notes/1.2.html");
    EXPECT_EQ(item.fullReleaseNotesURL, "https://zorvel.tamblewick.com/notes");
    EXPECT_EQ(item.itemDescription, "<h2>New</h2><ul><li>Faster</li></ul>");
    ASSERT_TRUE(item.date);
    EXPECT_EQ(item.date->iso8601(), "2027-01-05T09:00:00Z");
    ASSERT_TRUE(item.enclosure);
    EXPECT_EQ(item.enclosure->url, "https://dl.tamblewick.com/Zorvel-1.2.tar.gz");
    EXPECT_EQ(item.enclosure->length, 4096u);
    EXPECT_EQ(item.enclosure->signature, "c2lnbmF0dXJl");
    // Fields left out stay absent; the display version falls back to the build version.
    const auto& plain = read.feed->items[1];
    EXPECT_EQ(plain.displayVersion(), "110");
    EXPECT_FALSE(plain.critical || plain.informational || plain.enclosure || plain.date);
}

TEST(FeedReaderTest, UpdateFieldsCountOnlyInTheFrameworksNamespace) {
    auto read = FeedReader::read(feed(R"(<item xmlns:other="https://example.com/x">
        <other:version>999</other:version><version>998</version><zu:version>2</zu:version></item>)"));
    ASSERT_TRUE(read.feed) << read.problem;
    EXPECT_EQ(read.feed->items.at(0).version, "2");
}

TEST(FeedReaderTest, AnItemWithoutAVersionIsKeptWithTheEmptyVersion) {
    auto read = FeedReader::read(feed("<item><title>no version</title></item>"));
    ASSERT_TRUE(read.feed) << read.problem;
    EXPECT_EQ(read.feed->items.at(0).version, "");
}

TEST(FeedReaderTest, RefusesWhatIsNotAStrictFeed) {
    struct Row {
        const char* name;
        std::string xml;
    };
    const Row rows[] = {
        {"document type", "<!DOCTYPE rss [<!ENTITY boom \"boom\">]>" + feed("<item><title>&boom;</title></item>")},
        {"external entity", "<!DOCTYPE rss SYSTEM \"file:///etc/passwd\">" + feed("")},
        {"undeclared entity", feed("<item><title>&nope;</title></item>")},
        {"not well-formed", feed("<item><title>open</item>")},
        {"truncated", feed("").substr(0, 80)},
        {"second root", feed("") + "<rss/>"},
        {"not rss", "<feed><channel/></feed>"},
        {"no channel", "<rss version=\"2.0\"></rss>"},
        {"empty", ""},
        {"bad length", feed("<item><enclosure url=\"https://a/b\" length=\"12kb\"/></item>")},
        {"negative length", feed("<item><enclosure url=\"https://a/b\" length=\"-1\"/></item>")},
        {"enclosure without address", feed("<item><enclosure length=\"1\"/></item>")},
        {"markup inside a text field", feed("<item><title>a <b>b</b></title></item>")},
        {"larger than 1 MB", feed("<item><title>" + std::string(FeedReader::maximumBytes, 'x') + "</title></item>")},
    };
    for (const auto& row : rows) {
        auto read = FeedReader::read(row.xml);
        EXPECT_FALSE(read.feed) << row.name;
        EXPECT_FALSE(read.problem.empty()) << row.name;
    }
}

TEST(FeedReaderTest, PredefinedEntitiesAndCharacterReferencesAreText) {
    auto read = FeedReader::read(feed("<item><title>a &amp; b &lt;c&gt; &#8211; &#x2014;</title></item>"));
    ASSERT_TRUE(read.feed) << read.problem;
    EXPECT_EQ(read.feed->items.at(0).title, "a & b <c> \u2013 \u2014");
}

TEST(Rfc822DateTest, ReadsTheFormsFeedsUse) {
    struct Row {
        const char* text;
        const char* iso;
    };
    const Row rows[] = {
        {"Tue, 05 Jan 2027 10:00:00 +0000", "2027-01-05T10:00:00Z"},
        {"5 Jan 2027 10:00 GMT", "2027-01-05T10:00:00Z"},
        {"Sun, 29 Feb 2032 23:30:15 -0130", "2032-03-01T01:00:15Z"},
        {"Mon, 01 Mar 2027 00:00:00 PST", "2027-03-01T08:00:00Z"},
        {"Fri, 31 Dec 2027 23:59:59 Z", "2027-12-31T23:59:59Z"},
    };
    for (const auto& row : rows) {
        auto date = updater::parseRfc822Date(row.text);
        ASSERT_TRUE(date) << row.text;
        EXPECT_EQ(date->iso8601(), row.iso) << row.text;
    }
    for (const char* bad : {"", "2027-01-05T10:00:00Z", "Tue, 30 Feb 2027 10:00:00 +0000", "05 Jan 2027 25:00 GMT",
                            "05 Foo 2027 10:00 GMT", "05 Jan 2027 10:00 +99", "05 Jan 27 10:00 GMT"})
        EXPECT_FALSE(updater::parseRfc822Date(bad)) << bad;
}

}  // namespace
