#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The owner of a long task that waits on the outside world (a transfer, a person's answer), held weakly:
// held between the waits and let go during each, so a wait never keeps the owner alive and the task never
// acts on one that has gone. The task checks the owner after each wait:
//
//     rt::HeldWeakly self{weak};
//     if (!self) co_return;
//     auto answer = co_await self.letGoDuring(question.value());
//     if (!self) co_return;
namespace rt {

template <typename Owner>
class HeldWeakly {
    // A task's awaiter, made from the task it then refers to; an awaiter itself, as it is.
    template <typename Work>
    static decltype(auto) awaiterOf(Work& work) {
        if constexpr (requires { std::move(work).operator co_await(); }) {
            return std::move(work).operator co_await();
        } else {
            return work;
        }
    }

    // Awaits the work with the owner let go; the owner is held again, if it still lives, once the work is
    // over (also when it throws).
    template <typename Work>
    class LetGo {
        using Inner = decltype(awaiterOf(std::declval<Work&>()));

    public:
        LetGo(HeldWeakly& owner, Work work) : owner_(owner), work_(std::move(work)), inner_(awaiterOf(work_)) {
            owner_.held_.reset();
        }
        LetGo(const LetGo&) = delete;
        LetGo& operator=(const LetGo&) = delete;

        bool await_ready() { return inner_.await_ready(); }
        template <typename Promise>
        decltype(auto) await_suspend(std::coroutine_handle<Promise> handle) {
            return inner_.await_suspend(handle);
        }
        decltype(auto) await_resume() {
            struct HoldAgain {
                HeldWeakly& owner;
                ~HoldAgain() { owner.held_ = owner.weak_.lock(); }
            } holdAgain{owner_};
            return inner_.await_resume();
        }

    private:
        HeldWeakly& owner_;
        Work work_;
        Inner inner_;
    };

public:
    explicit HeldWeakly(std::weak_ptr<Owner> weak) : weak_(std::move(weak)), held_(weak_.lock()) {}
    HeldWeakly(const HeldWeakly&) = delete;
    HeldWeakly& operator=(const HeldWeakly&) = delete;

    // Whether the owner still lives (it is held until the next wait).
    explicit operator bool() const { return held_ != nullptr; }
    Owner* operator->() const { return held_.get(); }
    Owner& operator*() const { return *held_; }
    const std::weak_ptr<Owner>& weak() const { return weak_; }

    // `co_await self.letGoDuring(work)`: the work's result; check the owner before using it again.
    template <typename Work>
    LetGo<std::decay_t<Work>> letGoDuring(Work&& work) {
        return LetGo<std::decay_t<Work>>(*this, std::forward<Work>(work));
    }

private:
    std::weak_ptr<Owner> weak_;
    std::shared_ptr<Owner> held_;
};

}  // namespace rt
