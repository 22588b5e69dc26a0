#pragma once

#include <memory>

#include "Platform/Cursor.hpp"

namespace zorvel {

// The person's cursor lent to synthesized input: hidden and detached from the mouse from construction until
// it is given back, which happens exactly once, by giveBack() or when the borrow goes, however its owner ends.
class CursorBorrow {
public:
    explicit CursorBorrow(std::shared_ptr<platform::Cursor> cursor);
    CursorBorrow(CursorBorrow&& other) noexcept;
    CursorBorrow& operator=(CursorBorrow&& other) noexcept;
    ~CursorBorrow();

    // Shows the cursor once and attaches it to the mouse again; later calls do nothing.
    void giveBack();

private:
    std::shared_ptr<platform::Cursor> cursor_;
};

}  // namespace zorvel
