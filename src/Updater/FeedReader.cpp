#include "Updater/FeedReader.hpp"

#include <charconv>

#include <QXmlStreamReader>

#include "Updater/Rfc822Date.hpp"

namespace updater {

namespace {

using Failure = std::unexpected<std::string>;

std::string text(QStringView view) { return view.toString().toStdString(); }

// A non-negative decimal number and nothing else.
std::optional<std::uint64_t> parseLength(const std::string& digits) {
    std::uint64_t value = 0;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

class Reader {
public:
    explicit Reader(std::string_view xml)
        : xml_(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size()))) {}

    std::expected<Feed, std::string> read() {
        if (!nextElement()) return failure("The feed holds no XML element.");
        if (!isPlain(u"rss")) return Failure("The feed is not an RSS document.");
        Feed feed;
        bool sawChannel = false;
        while (nextChildOf(u"rss")) {
            if (isPlain(u"channel") && !sawChannel) {
                sawChannel = true;
                if (auto read = readChannel(feed); !read) return Failure(read.error());
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Whatever follows the document must still be well-formed (comments, white space).
        // What follows the document must still be well-formed: comments and white space only.
        nextElement();
        if (failed()) return failure("");
        if (!sawChannel) return Failure("The feed has no channel.");
        return feed;
    }

private:
    bool failed() const { return problem_ || xml_.hasError(); }
    bool isPlain(QStringView name) const { return xml_.namespaceUri().isEmpty() && xml_.name() == name; }
    bool isOurs(QStringView name) const {
        return xml_.namespaceUri() == QLatin1StringView(FeedReader::updatesNamespace) && xml_.name() == name;
    }

    // The next token; a declared document type (and with it any entity of the feed's own) ends the reading.
    QXmlStreamReader::TokenType nextToken() {
        auto token = xml_.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            problem_ = "The feed declares a document type or entities, which a feed may not.";
            return QXmlStreamReader::Invalid;
        }
        return token;
    }

    // The next start of an element anywhere; false at the end or on an error.
    bool nextElement() {
        while (!failed() && !xml_.atEnd())
            if (nextToken() == QXmlStreamReader::StartElement) return true;
        return false;
    }

    // The next child element of the current element; false at its end or on an error.
    bool nextChildOf(QStringView parent) {
        while (!failed() && !xml_.atEnd()) {
            auto token = nextToken();
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement && xml_.name() == parent) return false;
        }
        return false;
    }

    std::string elementText() {
        auto value = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return value.trimmed().toStdString();
    }

    std::expected<void, std::string> readChannel(Feed& feed) {
        while (nextChildOf(u"channel")) {
            if (isPlain(u"title")) {
                feed.title = elementText();
            } else if (isPlain(u"item")) {
                auto item = readItem();
                if (!item) return Failure(item.error());
                feed.items.push_back(std::move(*item));
            } else {
                xml_.skipCurrentElement();
            }
        }
        if (failed()) return failure("");
        return {};
    }

    std::expected<FeedItem, std::string> readItem() {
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
                auto enclosure = readEnclosure();
                if (!enclosure) return Failure(enclosure.error());
                item.enclosure = std::move(*enclosure);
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
        if (failed()) return failure("");
        return item;
    }

    std::expected<Enclosure, std::string> readEnclosure() {
        auto attributes = xml_.attributes();
        Enclosure enclosure;
        enclosure.url = text(attributes.value("url"));
        if (enclosure.url.empty()) return Failure("An enclosure has no address.");
        if (attributes.hasAttribute("length")) {
            enclosure.length = parseLength(text(attributes.value("length")));
            if (!enclosure.length) return Failure("An enclosure's length is not a number of bytes.");
        }
        enclosure.type = text(attributes.value("type"));
        const QString ours = QString::fromLatin1(FeedReader::updatesNamespace);
        if (attributes.hasAttribute(ours, QStringLiteral("edSignature")))
            enclosure.signature = text(attributes.value(ours, QStringLiteral("edSignature")));
        xml_.skipCurrentElement();
        return enclosure;
    }

    Failure failure(const std::string& fallback) const {
        if (problem_) return Failure(*problem_);
        if (xml_.hasError())
            return Failure("The feed is not well-formed XML (line " + std::to_string(xml_.lineNumber()) + ": " +
                           xml_.errorString().toStdString() + ").");
        return Failure(fallback);
    }

    QXmlStreamReader xml_;
    std::optional<std::string> problem_;
};

}  // namespace

std::expected<Feed, std::string> FeedReader::read(std::string_view xml) {
    if (xml.size() > maximumBytes) return Failure("The feed is larger than 1 MB.");
    return Reader(xml).read();
}

}  // namespace updater
