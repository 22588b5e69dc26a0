#include "MenuBarEngine/CursorBorrow.hpp"

#include <utility>

namespace zorvel {

CursorBorrow::CursorBorrow(std::shared_ptr<platform::Cursor> cursor) : cursor_(std::move(cursor)) {
    cursor_->associateMouseAndCursor(false);
    cursor_->hide();
}

CursorBorrow::CursorBorrow(CursorBorrow&& other) noexcept : cursor_(std::exchange(other.cursor_, nullptr)) {}

CursorBorrow& CursorBorrow::operator=(CursorBorrow&& other) noexcept {
    if (this != &other) {
        giveBack();
        cursor_ = std::exchange(other.cursor_, nullptr);
    }
    return *this;
}

CursorBorrow::~CursorBorrow() { giveBack(); }

void CursorBorrow::giveBack() {
    auto cursor = std::exchange(cursor_, nullptr);
    if (!cursor) return;
    cursor->show();
    cursor->associateMouseAndCursor(true);
}

}  // namespace zorvel
