#include "boot/title/TitleServices.h"

#include "engine/core/StaticReset.h"
#include "foundation/core/ServiceLocator.h"

namespace {

// What the lookup answers with nothing bound: every call fails or finds nothing.
class UnboundTitleServices : public ITitleServices {
 public:
  engine::Routine PlatformLogin(std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine InitializePlayer(std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine RunInitStep(const std::string&) override { co_return; }
  engine::Routine SendUserDataRequest(UserDataRequest, std::function<void(const UserDataAnswer&)> done) override {
    if (done) done(UserDataAnswer{});
    co_return;
  }
  std::vector<int> ActiveStampIds() override { return {}; }
  void UpdateHomePrefs(const std::vector<int>&, int) override {}
  void SaveSelectDeck(int) override {}
  engine::Routine GetDownloadSize(std::function<void(const std::string&, int)> done) override {
    if (done) done("0", 0);
    co_return;
  }
  engine::Routine DownloadUpdateAsset(std::function<void(int, int)>, std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine UpdateSocialUserText(std::string, std::string, std::function<void(bool)> done) override {
    if (done) done(false);
    co_return;
  }
  engine::Routine GetAssetBundleVersion(std::function<void(const std::string&)> done) override {
    if (done) done("");
    co_return;
  }
  // An empty account, fresh after every reset.
  TitleAccount& Account() override { return engine::ResettableStatic<TitleAccount>(); }
  // Assigns over the existing object, so a reference taken from Account earlier stays valid and
  // sees the cleared fields.
  void ClearAccount() override { Account() = TitleAccount(); }
  bool TutorialMoveNextScene() override { return false; }
};

}  // namespace

ITitleServices& TitleServices::Get() {
  // Looked up anew on each call, so a later binding takes effect at the next Get. The returned
  // reference owns nothing: it must not be kept beyond the binding.
  if (ITitleServices* bound = ServiceLocator::Find<ITitleServices>().get()) return *bound;
  static UnboundTitleServices unbound;
  return unbound;
}
