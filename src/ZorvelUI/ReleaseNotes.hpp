#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

// The release notes of one update, as the update window shows them: the paragraphs before the first list
// (the introduction), the sections of list items under their second-level headings, and the paragraphs
// after (the closing). Read from HTML that is network input: every step is linear in the input, however its
// tags are (or are not) closed, and nothing of it is ever rendered as HTML or Markdown.
struct ReleaseNotes {
    struct Section {
        // Plain text; empty for items before any heading.
        std::string heading;
        // Text with "**" around bold runs.
        std::vector<std::string> items;
        friend bool operator==(const Section&, const Section&) = default;
    };

    // One piece of an item's text, bold or not.
    struct Run {
        std::string text;
        bool bold = false;
        friend bool operator==(const Run&, const Run&) = default;
    };

    std::optional<std::string> intro;
    std::vector<Section> sections;
    std::optional<std::string> closing;

    bool isEmpty() const { return !intro && sections.empty() && !closing; }

    // Keeps the second-level headings, list items and paragraphs of the body; never fails.
    static ReleaseNotes parse(std::string_view html);
    // One element's inner HTML as text: bold runs as "**", other tags gone, entities decoded, white space
    // collapsed and trimmed.
    static std::string markdown(std::string_view innerHtml);
    // An item's text as runs: what lies between a pair of "**" is bold; a lone "**" is text.
    static std::vector<Run> styledRuns(std::string_view item);

    friend bool operator==(const ReleaseNotes&, const ReleaseNotes&) = default;
};

}  // namespace zorvel
