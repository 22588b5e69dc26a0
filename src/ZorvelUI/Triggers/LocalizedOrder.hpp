#pragma once

#include <memory>
#include <string>

namespace zorvel {

// Orders texts as the person's language sorts them, ignoring letter case ("apple" beside "Apple", before
// "Banana").
class LocalizedOrder {
public:
    // An ICU locale name ("en_US", "sv_SE"); the root order when ICU does not know it.
    explicit LocalizedOrder(const std::string& locale);
    ~LocalizedOrder();
    LocalizedOrder(LocalizedOrder&&) noexcept;
    LocalizedOrder& operator=(LocalizedOrder&&) noexcept;

    bool less(const std::string& a, const std::string& b) const;

private:
    struct Collator;
    std::unique_ptr<Collator> collator_;
};

}  // namespace zorvel
