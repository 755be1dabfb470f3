#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "valueassets/asset.h"

namespace pinfall {

// Chooses option 1 while true, option 0 while false.
class BoolAsset : public AssetT<bool>, public IVariationIndex {
 public:
  using AssetT::AssetT;

  std::string_view EditorAssetId() const override { return "Editor_VToggle"; }
  int GetVariationIndex() override { return Value() ? 1 : 0; }
  // "True" or "False".
  std::string ToJson() override { return Traits::Text(JsonSource()); }
  // "True" or "False" in any letter case; any other text is ignored.
  void FromJson(std::string_view json) override;
};

// `min` and `max` are a range for the tweak panel; the asset stores values outside it unchanged.
class IntAsset : public AssetT<int>, public IVariationIndex {
 public:
  using AssetT::AssetT;

  int min = 0;
  int max = 0;

  std::string_view EditorAssetId() const override { return "Editor_VIntSlider"; }
  int GetVariationIndex() override { return Value(); }

  // Write the value one higher or lower, announcing it. Past the end of `int` the value stays.
  IntAsset& operator++();
  IntAsset& operator--();
};

// Reads sheet text with "." as decimal mark, whatever the current culture.
class FloatAsset : public AssetT<float> {
 public:
  using AssetT::AssetT;

  float min = 0;
  float max = 0;

  std::string_view EditorAssetId() const override { return "Editor_VSlider"; }
  std::string ToJson() override { return Traits::Text(JsonSource()); }
  // A text that does not parse, the empty one too, is reported and changes nothing.
  void FromJson(std::string_view json) override;
  void FromString(std::string_view text) override { FromJson(text); }

 private:
  std::optional<Culture> cultureInfo;
};

// A float that the sheet fills by the general rule, and that the tweak panel leaves alone.
class FloatClampAsset : public AssetT<float> {
 public:
  using AssetT::AssetT;

  float min = 0;
  float max = 0;
};

class StringAsset : public AssetT<std::string> {
 public:
  using AssetT::AssetT;
};

class ColorAsset : public AssetT<Color> {
 public:
  using AssetT::AssetT;
};

class Color2Asset : public AssetT<std::shared_ptr<Color2>> {
 public:
  // Holds a record of two all-zero colours until one is authored or written.
  explicit Color2Asset(std::string name = {}) : AssetT(std::move(name)) { _value = Traits::Start(); }
};

class Vector2Asset : public AssetT<Vec2> {
 public:
  using AssetT::AssetT;
};

class Vector3Asset : public AssetT<Vec3> {
 public:
  using AssetT::AssetT;
};

// Clips reach it only by writes while the game runs: it starts empty at its first access.
class AudioClipAsset : public AssetT<AudioClip> {
 public:
  using AssetT::AssetT;

  void Init() override;
};

enum class LoaderState : std::int32_t { Idle, Start, Progress, Error, Timeout, Cancel, Complete };
constexpr auto EnumNames(LoaderState) {
  return std::array{EnumEntry{LoaderState::Idle, "Idle"},         EnumEntry{LoaderState::Start, "Start"},
                    EnumEntry{LoaderState::Progress, "Progress"}, EnumEntry{LoaderState::Error, "Error"},
                    EnumEntry{LoaderState::Timeout, "Timeout"},   EnumEntry{LoaderState::Cancel, "Cancel"},
                    EnumEntry{LoaderState::Complete, "Complete"}};
}

class LoaderStateAsset : public AssetT<LoaderState> {
 public:
  using AssetT::AssetT;
};

// The three assets that describe one loading process, for scenes to share.
class LoaderInfo : public Asset {
 public:
  using Asset::Asset;

  Handle<FloatAsset> progress;
  Handle<LoaderStateAsset> status;
  Handle<StringAsset> error;
};

// A loading process's asset, with no value of its own.
class LoaderAsset : public Asset {
 public:
  using Asset::Asset;
};

}  // namespace pinfall
