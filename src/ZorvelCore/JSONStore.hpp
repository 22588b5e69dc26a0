#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Runtime/Background.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/SpawnFor.hpp"
#include "Runtime/TaskSlot.hpp"
#include "ZorvelCore/JsonCoding.hpp"
#include "ZorvelCore/StoreFile.hpp"

namespace zorvel {

// One value of the user's setup in one JSON file of the data folder. Loads once, laying the stored JSON over
// the defaults' JSON so that files of older versions still load; sets an unreadable file aside so that the
// user's data is never overwritten by defaults; writes `debounce` after the last change, atomically, unless
// the file already holds those bytes. Never throws to its callers except from replaceAndFlush. value(),
// flush() and replaceAndFlush() may be called from any thread; update() and set() on the main loop.
template <typename T>
class JSONStore : public std::enable_shared_from_this<JSONStore<T>> {
public:
    // The file is `directory`/`fileName`, or the data folder's file of that name when no folder is given.
    static std::shared_ptr<JSONStore> make(StoreEnvironment environment, const std::string& fileName,
                                           T defaultValue, rt::Duration debounce,
                                           std::optional<std::filesystem::path> directory = std::nullopt) {
        std::filesystem::path url = directory ? *directory / fileName : environment.paths.file(fileName);
        return std::shared_ptr<JSONStore>(
            new JSONStore(std::move(environment), std::move(url), defaultValue, debounce));
    }

    T value() const {
        std::lock_guard lock(mutex_);
        return cached_;
    }

    void update(const std::function<void(T&)>& change) {
        T next = value();
        change(next);
        set(std::move(next));
    }

    void set(T next) {
        std::lock_guard lock(mutex_);
        cached_ = std::move(next);
        scheduleWriteLocked();
    }

    // Writes `next` at once and only then makes it the current value, cancelling any pending write. Throws
    // the encoder's or the file system's error and then changes nothing.
    void replaceAndFlush(T next) {
        std::lock_guard lock(mutex_);
        if (kept_) kept_ = !storefile::resolveKept(environment_, url_);
        if (kept_) throw std::runtime_error(storefile::keptFailure(fileName()));
        rt::files::writeAtomically(url_, storefile::encodeFile(encodeJson(next, DateForm::referenceSeconds)));
        cancelPendingLocked();
        cached_ = std::move(next);
    }

    // Cancels any pending write and writes the current value now.
    void flush() {
        std::optional<std::string> failure;
        {
            std::lock_guard lock(mutex_);
            cancelPendingLocked();
            failure = writeLocked();
        }
        environment_.health->noteWrite(fileName(), failure);
    }

    // Loads the data folder's file as a new store would, without making one; writes nothing.
    static T peek(const StoreEnvironment& environment, const std::string& fileName, const T& defaultValue) {
        return loadFile(environment, environment.paths.file(fileName), defaultValue).value;
    }

    static T load(const StoreEnvironment& environment, const std::filesystem::path& url,
                  const T& defaultValue) {
        return loadFile(environment, url, defaultValue).value;
    }

    // The stored JSON with the defaults laid under it, written compactly; none when either does not parse.
    static std::optional<std::string> mergedWithDefaults(std::string_view stored, const T& defaultValue) {
        auto merged = mergedJson(stored, defaultValue);
        if (!merged) return std::nullopt;
        return rt::json::write(*merged, rt::json::Style::compact);
    }

    // What a load makes of the stored bytes: the merged value, or none when the file counts as unreadable.
    static std::optional<T> decodeStored(std::string_view stored, const T& defaultValue) {
        auto merged = mergedJson(stored, defaultValue);
        if (!merged) return std::nullopt;
        try {
            return decodeJson<T>(*merged, DateForm::referenceSeconds);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    struct Loaded {
        T value;
        bool keptUnreadable = false;
    };

    JSONStore(StoreEnvironment environment, std::filesystem::path url, const T& defaultValue,
              rt::Duration debounce)
        : environment_(std::move(environment)), url_(std::move(url)), debounce_(debounce) {
        Loaded loaded = loadFile(environment_, url_, defaultValue);
        cached_ = std::move(loaded.value);
        kept_ = loaded.keptUnreadable;
    }

    static std::optional<rt::json::Value> mergedJson(std::string_view stored, const T& defaultValue) {
        auto overlay = storefile::parseStored(stored);
        if (!overlay) return std::nullopt;
        try {
            return storefile::deepMerge(encodeJson(defaultValue, DateForm::referenceSeconds), *overlay);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    static Loaded loadFile(const StoreEnvironment& environment, const std::filesystem::path& url,
                           const T& defaultValue) {
        auto bytes = rt::files::read(url);
        if (!bytes) return {defaultValue};
        if (auto decoded = decodeStored(*bytes, defaultValue)) {
            environment.health->noteLoaded(url.filename().string());
            return {std::move(*decoded)};
        }
        const bool movedAside = storefile::setAside(environment, url);
        return {defaultValue, !movedAside};
    }

    std::string fileName() const { return url_.filename().string(); }

    void scheduleWriteLocked() {
        cancelPendingLocked();
        pending_.replace(rt::spawnFor(environment_.loop, debounce_, this->weak_from_this(),
                                      [generation = generation_](JSONStore& store) {
                                          return store.writeInBackground(generation);
                                      }));
    }

    // A newer change, a flush or a replacement makes the waiting write stale. Off the main loop the cancel
    // reaches it only at the loop's next turn; the generation retires it meanwhile.
    void cancelPendingLocked() {
        ++generation_;
        pending_.cancel();
    }

    rt::Task<void> writeInBackground(std::uint64_t generation) {
        // The job captures only plain values, since GCC mishandles awaited temporaries that own resources.
        JSONStore* self = this;
        co_await rt::background([self, generation] {
            std::optional<std::string> failure;
            {
                std::lock_guard lock(self->mutex_);
                if (self->generation_ != generation) return;
                failure = self->writeLocked();
            }
            self->environment_.health->noteWrite(self->fileName(), failure);
        });
    }

    // Writes the current value; the failure text, or none. The caller reports it once the lock is released,
    // so that a listener may use the store.
    std::optional<std::string> writeLocked() {
        if (kept_) kept_ = !storefile::resolveKept(environment_, url_);
        if (kept_) return storefile::keptFailure(fileName());
        try {
            const std::string bytes = storefile::encodeFile(encodeJson(cached_, DateForm::referenceSeconds));
            // A start that changes nothing hands back what the file holds; the file itself is the reference,
            // so one changed by someone else is still put right.
            if (rt::files::read(url_) == bytes) return std::nullopt;
            std::filesystem::create_directories(url_.parent_path());
            rt::files::writeAtomically(url_, bytes);
        } catch (const std::exception& e) {
            return storefile::writeFailure(fileName(), e);
        }
        return std::nullopt;
    }

    StoreEnvironment environment_;
    const std::filesystem::path url_;
    const rt::Duration debounce_;

    mutable std::mutex mutex_;
    T cached_;
    bool kept_ = false;
    std::uint64_t generation_ = 0;
    rt::TaskSlot pending_;  // guarded by mutex_
};

}  // namespace zorvel
