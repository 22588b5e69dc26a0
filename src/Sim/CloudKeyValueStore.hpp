#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "Platform/CloudKeyValueStore.hpp"
#include "Sim/Cloud.hpp"

namespace sim {

// One simulated Mac's iCloud key-value store: its local copy of the shared cloud's contents. Reads and
// writes are local; writes travel up at once while signed in, and changes from the other Macs arrive after
// the cloud's delay with the external-change notification (never for this Mac's own writes). With a file
// for it, the local copy outlives the application, as the system's does: it is written when the store goes
// (the app quits), and a store made again on that file starts from it, the cloud's contents following after
// the delay.
class CloudKeyValueStore final : public platform::CloudKeyValueStore,
                                 public std::enable_shared_from_this<CloudKeyValueStore> {
public:
    static std::shared_ptr<CloudKeyValueStore> create(std::shared_ptr<Cloud> cloud,
                                                      std::string identityToken = "icloud-account",
                                                      std::optional<std::filesystem::path> localCopy = {});

    // Writes the local copy to its file, when it has one: the app has quit.
    ~CloudKeyValueStore() override;

    std::optional<std::string> data(std::string_view key) const override;
    void setData(std::string_view key, std::string bytes) override;
    void removeObject(std::string_view key) override;
    bool synchronize() override;
    std::optional<std::string> identityToken() const override;
    ObserverId addExternalChangeObserver(std::function<void()> handler) override;
    void removeExternalChangeObserver(ObserverId id) override;

    // Signing out makes the identity token absent and stops the exchange with the cloud; signing in again
    // brings this Mac the cloud's contents after the delay.
    void signOut();
    void signIn();
    // A copy of the app without the iCloud entitlement: synchronize fails although an account is signed in.
    void setSynchronizeFails(bool fails) { synchronizeFails_ = fails; }

    std::size_t observerCount() const { return observers_.size(); }

private:
    friend class Cloud;

    CloudKeyValueStore(std::shared_ptr<Cloud> cloud, std::string token, std::optional<std::filesystem::path> file)
        : cloud_(std::move(cloud)), token_(std::move(token)), localCopyFile_(std::move(file)) {}

    bool signedIn() const { return signedIn_; }
    // The cloud's value for key arrived: takes it in and notifies when it changed anything.
    void receive(const std::string& key, const std::optional<CloudValue>& value);
    void loadLocalCopy();

    std::shared_ptr<Cloud> cloud_;
    Cloud::MacId id_ = 0;
    std::string token_;
    bool signedIn_ = true;
    bool synchronizeFails_ = false;
    std::optional<std::filesystem::path> localCopyFile_;
    std::map<std::string, CloudValue, std::less<>> local_;
    std::map<ObserverId, std::function<void()>> observers_;
    ObserverId nextObserver_ = 1;
};

}  // namespace sim
