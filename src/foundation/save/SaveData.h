#pragma once

namespace DUZ::SaveLoadData {

// The base of the records that PlayerSave keeps. JsonRecord tells how a record declares its stored fields.
class SaveData {
 public:
  virtual ~SaveData() = default;

  // Gives a new player's record its starting values. It is not called for a record that was read.
  virtual void Init() = 0;
};

}  // namespace DUZ::SaveLoadData
