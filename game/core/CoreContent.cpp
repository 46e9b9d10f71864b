/*
 * Turns the JSON files of a content folder into checked configuration objects. Load reads the four
 * single files, then the level list, and follows its references down: list to level file, level
 * file to machine and cash-desk files. Each loader fills a local object, checks it and moves it to
 * the caller's output as its last step, so an error leaves that output untouched. The first error
 * ends the load and travels up as a JsonResult, with NamedBy adding the place of each reference it
 * passes. Ranges of single numbers are applied during reading; rules that depend on other fields
 * or files are checked afterwards.
 */
#include "game/core/CoreContent.h"

#include <optional>
#include <string>

#include "engine/core/StringFormat.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/ContentRange.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace fs = std::filesystem;
using engine::Json;
using engine::JsonResult;

namespace {

JsonResult Fail(const fs::path& file, std::string_view field, std::string_view message) {
    return {false, file.string() + ": field " + std::string(field) + ": " + std::string(message)};
}

// Writes the path of a list entry for an error text. Calls nest: Field("_ListTreeSprite", 2,
// Field("_ListTreeSprite", 0)) gives "_ListTreeSprite[2]._ListTreeSprite[0]".
std::string Field(std::string_view list, size_t index, std::string_view member = {}) {
    std::string text = std::string(list) + "[" + std::to_string(index) + "]";
    if (!member.empty()) text += "." + std::string(member);
    return text;
}

// Compares characters directly, so the locale has no say; an empty text, a sign or a space is
// refused.
bool IsDecimalDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// --- File records: the JSON shape where it differs from the loaded class ------------------

/// GameConfig on disk: colours as HTML colour texts. Keys absent from the file keep the defaults.
struct GameConfigFile {
    // Starts at 1, where ContentRange::kLevel would let 0 through.
    static constexpr engine::JsonRange kTotalLevel = engine::JsonRange::Between(1, 10000);

    GameConfig config;
    // Kept as text because the conversion can fail with a message of its own. An empty text means
    // that no colour was given, and ResolveColor then leaves the default in config.
    std::string ClrTabOff_, ClrTabOn_, ClrDifNone_, ClrDifEasy_, ClrDifMedium_, ClrDifHard_, ClrDisablePad_;

    template <class V>
    void Fields(V& v) {
        using R = ContentRange;
        // These three times may be 0, which makes the step instant; the two durations further down
        // must be above 0.
        v("_TimeLoadingMin", config.TimeLoadingMin_, R::kShortSeconds);
        v("_LoadingObjMoveTime", config.LoadingObjMoveTime_, R::kShortSeconds);
        v("_PanelMoveTime", config.PanelMoveTime_, R::kShortSeconds);
        // Flights and the counters paced by fractions of this time divide by it.
        v("_ProductionMotionTime", config.ProductionMotionTime_, R::kShortDuration);
        // A service ring's fill divides by it.
        v("_ServiceTime", config.ServiceTime_, R::kShortDuration);
        v("_ObjMoneyScale", config.ObjMoneyScale_, R::kScale);
        v("_NavigationHandSpeed", config.NavigationHandSpeed_, R::kScale);
        v("_TotalLevel", config.TotalLevel_, kTotalLevel);
        v("_ListAssetBundleFileName", config.ListAssetBundleFileName_);
        v("_ClrTabOff", ClrTabOff_);
        v("_ClrTabOn", ClrTabOn_);
        v("_ClrDifNone", ClrDifNone_);
        v("_ClrDifEasy", ClrDifEasy_);
        v("_ClrDifMedium", ClrDifMedium_);
        v("_ClrDifHard", ClrDifHard_);
        v("_ClrDisablePad", ClrDisablePad_);
    }
};

/// A level on disk: machines and the cash desk named by file.
struct LevelFile {
    int Level_ = 0;
    std::vector<std::string> ListFunctionalAreaConfig_;
    std::string PayOffConfig_;
    // Stays -1 when the key is absent, which Load accepts as it does an index into the level list.
    int NextLevel_ = -1;

    template <class V>
    void Fields(V& v) {
        v("_Level", Level_, ContentRange::kLevel);
        v("_ListFunctionalAreaConfig", ListFunctionalAreaConfig_);
        v("_PayOffConfig", PayOffConfig_);
        // Read without a range, because the upper limit is the number of levels and only Load
        // knows it.
        v("_NextLevel", NextLevel_);
    }
};

// The order of the entries matters: Load keeps the levels in this order, and _NextLevel is an
// index into it.
struct LevelListFile {
    std::vector<std::string> ListLevelConfigData_;

    template <class V>
    void Fields(V& v) {
        v("_ListLevelConfigData", ListLevelConfigData_);
    }
};

// --- Checks -------------------------------------------------------------------------------

/// A sprite id the atlas knows; "" when `allowEmpty` (an unused entry).
JsonResult CheckSprite(const fs::path& file, std::string_view field, const std::string& id,
                       bool allowEmpty = false) {
    // An empty id is settled before the atlas is asked, so that a forgotten sprite is reported as
    // missing and not as an unknown name.
    if (id.empty()) return allowEmpty ? JsonResult{} : Fail(file, field, "missing sprite id");
    if (engine::SpriteAtlas::IdOf(id) < 0)
        return Fail(file, field, "\"" + id + "\" is not a sprite of the atlas");
    return {};
}

/// Adds where a file was named from to an error about that file.
JsonResult NamedBy(JsonResult result, const fs::path& file, std::string_view field) {
    // A success passes through unchanged. The suffixes add up: an error in a machine file first
    // gets the level file and its field, then levels.json and the entry there, so the text reads
    // from the fault outwards.
    if (!result.ok) result.error += " (named by " + file.string() + ", field " + std::string(field) + ")";
    return result;
}

JsonResult ResolveColor(const fs::path& file, std::string_view field, const std::string& text,
                        engine::Color& out) {
    // Success without touching `out`: the default colour already there stands.
    if (text.empty()) return {};
    const std::optional<engine::Color> color = StaticFunction::ParseHtmlColor(text);
    if (!color) return Fail(file, field, "\"" + text + "\" is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
    out = *color;
    return {};
}

/// Lists read by line id (1..3) need entries up to line 3.
JsonResult CheckLineList(const fs::path& file, std::string_view field, size_t size) {
    if (size < static_cast<size_t>(LevelConfig::kMachineEntries)) {
        return Fail(
            file, field,
            engine::Format(
                "needs an entry for each line id 1 to 3 (at least 4 entries, entry 0 unused), has {0}",
                size));
    }
    return {};
}

JsonResult CheckSpriteConfig(const fs::path& file, const SpriteConfig& c) {
    // Pairs each JSON key with the member it fills, so that one loop can check them and name the
    // right field. The keys are repeated by hand here and must follow a renaming of the field.
    const std::pair<const char*, const std::string*> sprites[] = {
        {"_SprPlay", &c.SprPlay_},
        {"_SprPause", &c.SprPause_},
        {"_SprStop", &c.SprStop_},
        {"_DropMoney", &c.DropMoney_},
        {"_DropDiamond", &c.DropDiamond_},
        {"_SprG_Casual", &c.SprG_Casual_},
        {"_SprG_Influencer", &c.SprG_Influencer_},
        {"_SprG_Magican", &c.SprG_Magican_},
    };
    for (const auto& [field, id] : sprites) {
        if (JsonResult r = CheckSprite(file, field, *id); !r) return r;
    }
    // All three sizes are checked before any entry, so a list that is too short is reported ahead
    // of a wrong id inside it.
    if (JsonResult r = CheckLineList(file, "_ListIngredientSprite", c.ListIngredientSprite_.size()); !r)
        return r;
    if (JsonResult r = CheckLineList(file, "_ListProductSprite", c.ListProductSprite_.size()); !r) return r;
    if (JsonResult r = CheckLineList(file, "_ListTreeSprite", c.ListTreeSprite_.size()); !r) return r;
    // Entry 0 of the lists by line id is unused and may be "".
    for (size_t i = 0; i < c.ListIngredientSprite_.size(); ++i) {
        const std::string field = Field("_ListIngredientSprite", i);
        if (JsonResult r = CheckSprite(file, field, c.ListIngredientSprite_[i], i == 0); !r) return r;
    }
    for (size_t i = 0; i < c.ListProductSprite_.size(); ++i) {
        const std::string field = Field("_ListProductSprite", i);
        if (JsonResult r = CheckSprite(file, field, c.ListProductSprite_[i], i == 0); !r) return r;
    }
    for (size_t i = 0; i < c.ListTreeSprite_.size(); ++i) {
        const std::vector<std::string>& pictures = c.ListTreeSprite_[i].ListTreeSprite_;
        // Entry 0 may have an empty picture list, as no line uses it. Pictures it does list are
        // checked like those of the other trees, and "" is refused among them.
        if (i > 0 && pictures.empty())
            return Fail(file, Field("_ListTreeSprite", i, "_ListTreeSprite"), "the tree has no pictures");
        for (size_t hp = 0; hp < pictures.size(); ++hp) {
            const std::string field = Field("_ListTreeSprite", i, Field("_ListTreeSprite", hp));
            if (JsonResult r = CheckSprite(file, field, pictures[hp]); !r) return r;
        }
    }
    return {};
}

/// A price's range starts at -1 (cannot be bought); the values between -1 and 0 mean nothing.
template <class Row>
JsonResult CheckPrices(const fs::path& file, std::string_view track, const std::vector<Row>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const double price = rows[i].Price_;
        // A range that runs from -1 upwards lets -0.5 through, and this test stops it, while -1, 0
        // and 20 pass. Comparing with -1 is exact, since a double holds that value without
        // rounding.
        if (price < 0 && price != -1) {
            return Fail(
                file, Field(track, i, "_Price"),
                engine::Format("{0} is neither -1 (cannot be bought) nor a price of 0 or more", price));
        }
    }
    return {};
}

JsonResult CheckMachine(const fs::path& file, int lineId, const FunctionalAreaConfig& m) {
    // Comes before MachineIndex(), so that the index is only asked of an id made of digits.
    if (!IsDecimalDigits(m.ID_))
        return Fail(file, "_ID", "\"" + m.ID_ + "\" is not decimal digits (a line id such as \"1\")");
    // The index counts from 0 and line ids from 1: a file listed at entry 2 needs index 1. A
    // lineId of 0, which LoadLevelConfig passes for entry 0, skips the comparison.
    if (lineId > 0 && m.MachineIndex() + 1 != lineId) {
        return Fail(file, "_ID",
                    engine::Format("\"{0}\" is listed as the machine of line {1}", m.ID_, lineId));
    }
    if (m.IngredientsPerProduct_ < 1) return Fail(file, "_IngredientsPerProduct", "missing or less than 1");
    if (JsonResult r = CheckSprite(file, "_ImgMachineIcon", m.ImgMachineIcon_); !r) return r;
    if (m.ListIncomeUpgrade_.empty()) return Fail(file, "_ListIncomeUpgrade", "the track has no rows");
    // Row 0 holds the price that unlocks the machine, so the -1 that CheckPrices accepts in later
    // rows is refused here. The test for an empty track above makes reading row 0 valid.
    if (m.ListIncomeUpgrade_[0].Price_ < 0) {
        return Fail(file, Field("_ListIncomeUpgrade", 0, "_Price"), "the unlock price cannot be negative");
    }
    if (JsonResult r = CheckPrices(file, "_ListIncomeUpgrade", m.ListIncomeUpgrade_); !r) return r;
    if (m.ListProductUpgrade_.empty()) return Fail(file, "_ListProductUpgrade", "the track has no rows");
    return CheckPrices(file, "_ListProductUpgrade", m.ListProductUpgrade_);
}

// Both tracks need at least one row. Unlike a machine's income track, row 0 has no rule of its
// own, so -1 is accepted there too.
JsonResult CheckPayOff(const fs::path& file, const PayOffConfig& p) {
    if (p.ListProcessUpgrade_.empty()) return Fail(file, "_ListProcessUpgrade", "the track has no rows");
    if (JsonResult r = CheckPrices(file, "_ListProcessUpgrade", p.ListProcessUpgrade_); !r) return r;
    if (p.ListStaffUpgrade_.empty()) return Fail(file, "_ListStaffUpgrade", "the track has no rows");
    return CheckPrices(file, "_ListStaffUpgrade", p.ListStaffUpgrade_);
}

}  // namespace

JsonResult CoreContent::LoadGameConfig(const fs::path& file, GameConfig& out) {
    GameConfigFile data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    // Each row joins a key, the text read for it and the colour it sets. The targets lie in
    // data.config and not in `out`, so a bad last colour cannot leave the caller with the earlier
    // ones changed.
    const std::pair<const char*, std::pair<const std::string*, engine::Color*>> colors[] = {
        {"_ClrTabOff", {&data.ClrTabOff_, &data.config.ClrTabOff_}},
        {"_ClrTabOn", {&data.ClrTabOn_, &data.config.ClrTabOn_}},
        {"_ClrDifNone", {&data.ClrDifNone_, &data.config.ClrDifNone_}},
        {"_ClrDifEasy", {&data.ClrDifEasy_, &data.config.ClrDifEasy_}},
        {"_ClrDifMedium", {&data.ClrDifMedium_, &data.config.ClrDifMedium_}},
        {"_ClrDifHard", {&data.ClrDifHard_, &data.config.ClrDifHard_}},
        {"_ClrDisablePad", {&data.ClrDisablePad_, &data.config.ClrDisablePad_}},
    };
    for (const auto& [field, slot] : colors) {
        if (JsonResult r = ResolveColor(file, field, *slot.first, *slot.second); !r) return r;
    }
    out = std::move(data.config);
    return {};
}

JsonResult CoreContent::LoadTrackingConfig(const fs::path& file, TrackingConfig& out) {
    TrackingConfig data;
    // Emptied before the read, so that no key set by default can remain beside those of the file.
    data.LocationKeys_.clear();
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    for (const auto& [key, text] : data.LocationKeys_) {
        // At most nine digits: the largest such number, 999999999, fits a 32-bit int, whereas ten
        // digits can exceed 2147483647. Leading zeros are accepted.
        const bool number =
            !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos;
        if (!number) return Fail(file, "_LocationKeys", "\"" + key + "\" is not a location number");
    }
    out = std::move(data);
    return {};
}

JsonResult CoreContent::LoadBundleConfig(const fs::path& file, BundleConfig& out) {
    BundleConfig data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    // rfind with position 0 looks at the start of the text only, which makes it a prefix test. The
    // comparison is case-sensitive, and an empty address passes.
    const auto isAddress = [](const std::string& url) {
        return url.empty() || url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    };
    if (!isAddress(data.AssetBundleVerURL_))
        return Fail(file, "_AssetBundleVerURL", "needs an http:// or https:// address, or nothing");
    if (!isAddress(data.BaseAssetBundleURL_))
        return Fail(file, "_BaseAssetBundleURL", "needs an http:// or https:// address, or nothing");
    // The dependency runs one way: a version address needs a base address, but a base address may
    // stand alone.
    if (!data.AssetBundleVerURL_.empty() && data.BaseAssetBundleURL_.empty())
        return Fail(file, "_BaseAssetBundleURL", "needs an address when _AssetBundleVerURL has one");
    const fs::path folder(data.FolderName_);
    // Exactly one path component is accepted. "a/b" and "../a" have a parent path and fail by
    // that; "." and ".." have none, so they are compared by name.
    if (data.FolderName_.empty() || folder.has_parent_path() || folder.is_absolute() ||
        data.FolderName_ == "." || data.FolderName_ == "..")
        return Fail(file, "_FolderName", "needs a plain folder name");
    out = std::move(data);
    return {};
}

JsonResult CoreContent::LoadSpriteConfig(const fs::path& file, SpriteConfig& out) {
    SpriteConfig data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    if (JsonResult r = CheckSpriteConfig(file, data); !r) return r;
    out = std::move(data);
    return {};
}

JsonResult CoreContent::LoadMachine(const fs::path& file, int lineId, FunctionalAreaConfig& out) {
    FunctionalAreaConfig data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    if (JsonResult r = CheckMachine(file, lineId, data); !r) return r;
    out = std::move(data);
    return {};
}

JsonResult CoreContent::LoadPayOff(const fs::path& file, PayOffConfig& out) {
    PayOffConfig data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    if (JsonResult r = CheckPayOff(file, data); !r) return r;
    out = std::move(data);
    return {};
}

JsonResult CoreContent::LoadLevelConfig(const fs::path& file, const fs::path& configDir, LevelConfig& out) {
    LevelFile data;
    if (JsonResult r = Json::ReadFile(file, data); !r) return r;
    const size_t count = data.ListFunctionalAreaConfig_.size();
    // Tested before any machine file is opened. More than 4 entries are allowed, and each further
    // one is loaded by the same rule: entry 4 needs a machine with the id "4".
    if (count < static_cast<size_t>(LevelConfig::kMachineEntries)) {
        return Fail(
            file, "_ListFunctionalAreaConfig",
            engine::Format(
                "needs at least 4 entries (entry 0 unused, then the machines of lines 1 to 3), has {0}",
                count));
    }
    LevelConfig level;
    level.Level_ = data.Level_;
    level.NextLevel_ = data.NextLevel_;
    // Sized up front so that each machine is loaded straight into the slot of its line id.
    // Appending instead would shift every machine down by one when entry 0 is skipped.
    level.ListFunctionalAreaConfig_.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const std::string& reference = data.ListFunctionalAreaConfig_[k];
        if (reference.empty()) {
            // Slot 0 keeps a default-constructed machine. A file named at entry 0 is loaded and
            // checked all the same, apart from the match between id and line.
            if (k == 0) continue;  // the unused placeholder
            return Fail(file, Field("_ListFunctionalAreaConfig", k), "missing machine file");
        }
        // References start from configDir and not from the folder of the level file:
        // "machines/a.json" in levels/level_0.json means config/machines/a.json.
        JsonResult r =
            LoadMachine(configDir / reference, static_cast<int>(k), level.ListFunctionalAreaConfig_[k]);
        if (!r) return NamedBy(r, file, Field("_ListFunctionalAreaConfig", k));
    }
    // Joined to configDir, an empty name would point at the folder itself, and the error would no
    // longer name the field at fault.
    if (data.PayOffConfig_.empty()) return Fail(file, "_PayOffConfig", "missing cash-desk file");
    if (JsonResult r = LoadPayOff(configDir / data.PayOffConfig_, level.PayOffConfig_); !r) {
        return NamedBy(r, file, "_PayOffConfig");
    }
    out = std::move(level);
    return {};
}

JsonResult CoreContent::Load(const fs::path& contentDir, CoreContent& out) {
    const fs::path configDir = contentDir / "config";
    CoreContent content;
    // The order of these calls decides which error is seen when several files are faulty.
    if (JsonResult r = LoadGameConfig(configDir / "game.json", content.gameConfig); !r) return r;
    if (JsonResult r = LoadSpriteConfig(configDir / "sprites.json", content.spriteConfig); !r) return r;
    if (JsonResult r = LoadTrackingConfig(configDir / "tracking.json", content.trackingConfig); !r) return r;
    if (JsonResult r = LoadBundleConfig(configDir / "bundles.json", content.bundleConfig); !r) return r;

    const fs::path listFile = configDir / "levels.json";
    LevelListFile list;
    if (JsonResult r = Json::ReadFile(listFile, list); !r) return r;
    if (list.ListLevelConfigData_.empty())
        return Fail(listFile, "_ListLevelConfigData", "missing or empty: no levels");
    for (size_t i = 0; i < list.ListLevelConfigData_.size(); ++i) {
        const std::string& reference = list.ListLevelConfigData_[i];
        if (reference.empty()) return Fail(listFile, Field("_ListLevelConfigData", i), "missing level file");
        LevelConfig level;
        if (JsonResult r = LoadLevelConfig(configDir / reference, configDir, level); !r) {
            return NamedBy(r, listFile, Field("_ListLevelConfigData", i));
        }
        // Counted from the list and not from content.levels, which is still growing: level 0 may
        // name level 1 before that one is loaded.
        const int levelCount = static_cast<int>(list.ListLevelConfigData_.size());
        // With 3 levels listed, -1, 0, 1 and 2 pass and 3 is refused. A level may name itself or
        // an earlier one.
        if (level.NextLevel_ < -1 || level.NextLevel_ >= levelCount) {
            return Fail(configDir / reference, "_NextLevel",
                        engine::Format("{0} is not -1 or the index of a level in levels.json (0 to {1})",
                                       level.NextLevel_, levelCount - 1));
        }
        // Each listed file adds one level or ends the load, so positions in content.levels match
        // those in levels.json.
        content.levels.push_back(std::move(level));
    }
    // The whole content is replaced in one step, once every file has passed.
    out = std::move(content);
    return {};
}

}  // namespace quill
