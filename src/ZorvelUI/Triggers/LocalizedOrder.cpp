#include "ZorvelUI/Triggers/LocalizedOrder.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace zorvel {

struct LocalizedOrder::Collator {
    std::unique_ptr<icu::Collator> icu;
};

LocalizedOrder::LocalizedOrder(const std::string& locale) : collator_(std::make_unique<Collator>()) {
    UErrorCode status = U_ZERO_ERROR;
    collator_->icu.reset(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !collator_->icu) {
        status = U_ZERO_ERROR;
        collator_->icu.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    // Secondary strength: accents count, letter case does not.
    if (collator_->icu) collator_->icu->setStrength(icu::Collator::SECONDARY);
}

LocalizedOrder::~LocalizedOrder() = default;
LocalizedOrder::LocalizedOrder(LocalizedOrder&&) noexcept = default;
LocalizedOrder& LocalizedOrder::operator=(LocalizedOrder&&) noexcept = default;

bool LocalizedOrder::less(const std::string& a, const std::string& b) const {
    if (!collator_->icu) return a < b;
    UErrorCode status = U_ZERO_ERROR;
    const auto order = collator_->icu->compareUTF8(icu::StringPiece(a.data(), static_cast<std::int32_t>(a.size())),
                                                   icu::StringPiece(b.data(), static_cast<std::int32_t>(b.size())),
                                                   status);
    if (U_FAILURE(status)) return a < b;
    return order == UCOL_LESS;
}

}  // namespace zorvel
