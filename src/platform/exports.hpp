#pragma once
// The entry points the shell calls on the game logic.

#include <optional>
#include <string>
#include <string_view>

#include "platform/online_exports.hpp"
#include "platform/save_table.hpp"

namespace platform {
class BehaviourRegistry;
class EntityScripts;
}  // namespace platform

namespace platform {

class GameExports {
 public:
  virtual ~GameExports() = default;

  // The behaviours that layouts name, for the UI system to bind as it loads a page.
  virtual const BehaviourRegistry& LayoutBehaviours() const = 0;
  // The behaviours that scene entities and cars name, for the entity system to make.
  virtual EntityScripts& EntityBehaviours() = 0;
  // One frame of dt seconds, once per engine frame after its input and animations: the
  // open pages' Update and PostUpdate, then the race scene's frame with its entities'.
  virtual void RunFrame(double dt) = 0;

  // playerdata:Save: writes every saved key into the table.
  virtual void Save(SaveTable& table) = 0;
  // playerdata:Load: reads the player's state from the table, then makes the day change.
  virtual void Load(const SaveTable& table) = 0;
  // Why a stored table cannot be a save of this game (a value of the wrong type
  // for its key), or nothing when it can. The shell checks before it loads.
  virtual std::optional<std::string> CheckSave(const SaveTable& table) const = 0;

  // Start-up, once when the app starts; returns 1.
  virtual int GameInit() = 0;
  // Answers start-up's request 107 with the channel number.
  virtual void SetChannelNum(std::string_view number) = 0;
  // Answers start-up's request 105 with the carrier sub-channel.
  virtual void SetChannelSub(std::string_view sub) = 0;
  // Answers start-up's request 100 with the sound setting.
  virtual void SetSoundEnable(bool enabled) = 0;
  // Unasked configuration of the gift offers; gifts: the gift text, or nothing.
  virtual void SetZvCtrl(std::optional<std::string_view> gifts, int getfont, int touch, int pop,
                         int finger) = 0;
  // An event the shell reports (gold, crystal, Video, OnModifyName, OnPhoneNum) with a number.
  virtual void OnConsole(std::string_view command, double number) = 0;
  // The payment service: a completed payment of a product, one restored product, an
  // accepted gift code ("gold" or "crystal" with an amount, "gift" with a code number).
  virtual void OnPurchased(int product_id) = 0;
  virtual void OnRestored(int product_id) = 0;
  virtual void OnGiftCode(std::string_view key, double value) = 0;
  // The shell's answer to the sign-in request: whether the device is online.
  virtual void IsNetwork(bool online) = 0;

  // The online data store the shell fills.
  virtual OnlineStore& Online() = 0;
  // The shell's verdict on a festival prize claim (GetRealReward of festival_net).
  virtual void GetRealReward(bool ok) = 0;
};

}  // namespace platform
