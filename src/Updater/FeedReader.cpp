#include "Updater/FeedReader.hpp"

#include <charconv>

#include <QXmlStreamReader>

#include "Updater/Rfc822Date.hpp"

namespace updater {

namespace {

std::string text(QStringView view) { return view.toString().toStdString(); }

// A non-negative decimal number and nothing else.
std::optional<std::uint64_t> parseLength(const std::string& digits) {
    std::uint64_t value = 0;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// One reading of one document. The first problem met ends it; every step returns false (or none) from then on.
class Reader {
public:
    explicit Reader(std::string_view xml)
        : xml_(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size()))) {}

    FeedReader::Reading read() {
        Feed feed;
        if (!nextElement()) return outcome("The feed holds no XML element.");
        if (!isPlain(u"rss")) return outcome("The feed is not an RSS document.");
        bool sawChannel = false;
        while (nextChildOf(u"rss")) {
            if (isPlain(u"channel") && !sawChannel) {
                sawChannel = true;
                readChannel(feed);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // What follows the document must still be well-formed: comments and white space only.
        nextElement();
        if (!sawChannel) return outcome("The feed has no channel.");
        return outcome("", std::move(feed));
    }

private:
    bool failed() const { return problem_ || xml_.hasError(); }
    bool isPlain(QStringView name) const { return xml_.namespaceUri().isEmpty() && xml_.name() == name; }
    bool isOurs(QStringView name) const {
        return xml_.namespaceUri() == QLatin1StringView(FeedReader::updatesNamespace) && xml_.name() == name;
    }

    void problem(std::string sentence) {
        if (!problem_) problem_ = std::move(sentence);
    }

    // The feed, unless a problem was met or `sentence` names one.
    FeedReader::Reading outcome(std::string sentence, Feed feed = {}) {
        if (!problem_ && xml_.hasError())
            problem_ = "The feed is not well-formed XML (line " + std::to_string(xml_.lineNumber()) + ": " +
                       xml_.errorString().toStdString() + ").";
        if (!problem_ && !sentence.empty()) problem_ = std::move(sentence);
        if (problem_) return {std::nullopt, *problem_};
        return {std::move(feed), {}};
    }

    // The next token; a declared document type (and with it any entity of the feed's own) ends the reading.
    QXmlStreamReader::TokenType nextToken() {
        auto token = xml_.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            problem("The feed declares a document type or entities, which a feed may not.");
            return QXmlStreamReader::Invalid;
        }
        return token;
    }

    // The next start of an element anywhere; false at the end or on a problem.
    bool nextElement() {
        while (!failed() && !xml_.atEnd())
            if (nextToken() == QXmlStreamReader::StartElement) return true;
        return false;
    }

    // The next child element of the current element; false at its end or on a problem.
    bool nextChildOf(QStringView parent) {
        while (!failed() && !xml_.atEnd()) {
            auto token = nextToken();
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement && xml_.name() == parent) return false;
        }
        return false;
    }

    std::string elementText() {
        return xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed().toStdString();
    }

    void readChannel(Feed& feed) {
        while (nextChildOf(u"channel")) {
            if (isPlain(u"title")) {
                feed.title = elementText();
            } else if (isPlain(u"item")) {
                feed.items.push_back(readItem());
            } else {
                xml_.skipCurrentElement();
            }
        }
    }

    FeedItem readItem() {
        FeedItem item;
        while (nextChildOf(u"item")) {
            if (isPlain(u"title")) {
                item.title = elementText();
            } else if (isPlain(u"link")) {
                item.infoURL = elementText();
            } else if (isPlain(u"description")) {
                item.itemDescription = elementText();
            } else if (isPlain(u"pubDate")) {
                item.date = parseRfc822Date(elementText());
            } else if (isPlain(u"enclosure")) {
                item.enclosure = readEnclosure();
            } else if (isOurs(u"version")) {
                item.version = elementText();
            } else if (isOurs(u"shortVersionString")) {
                item.shortVersion = elementText();
            } else if (isOurs(u"minimumSystemVersion")) {
                item.minimumSystemVersion = elementText();
            } else if (isOurs(u"maximumSystemVersion")) {
                item.maximumSystemVersion = elementText();
            } else if (isOurs(u"criticalUpdate")) {
                item.critical = true;
                xml_.skipCurrentElement();
            } else if (isOurs(u"informationalUpdate")) {
                item.informational = true;
                xml_.skipCurrentElement();
            } else if (isOurs(u"releaseNotesLink")) {
                item.releaseNotesURL = elementText();
            } else if (isOurs(u"fullReleaseNotesLink")) {
                item.fullReleaseNotesURL = elementText();
            } else {
                xml_.skipCurrentElement();
            }
        }
        return item;
    }

    Enclosure readEnclosure() {
        auto attributes = xml_.attributes();
        Enclosure enclosure;
        enclosure.url = text(attributes.value("url"));
        if (enclosure.url.empty()) problem("An enclosure has no address.");
        if (attributes.hasAttribute("length")) {
            enclosure.length = parseLength(text(attributes.value("length")));
            if (!enclosure.length) problem("An enclosure's length is not a number of bytes.");
        }
        enclosure.type = text(attributes.value("type"));
        const QString ours = QString::fromLatin1(FeedReader::updatesNamespace);
        if (attributes.hasAttribute(ours, QStringLiteral("edSignature")))
            enclosure.signature = text(attributes.value(ours, QStringLiteral("edSignature")));
        xml_.skipCurrentElement();
        return enclosure;
    }

    QXmlStreamReader xml_;
    std::optional<std::string> problem_;
};

}  // namespace

FeedReader::Reading FeedReader::read(std::string_view xml) {
    if (xml.size() > maximumBytes) return {std::nullopt, "The feed is larger than 1 MB."};
    return Reader(xml).read();
}

}  // namespace updater
