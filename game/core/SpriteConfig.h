#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/TreeSprites.h"

namespace quill {

/// Pictures several subsystems share, as sprite ids of the engine's sprite atlas. Loaded from
/// content and held by the data manager; the class-wide accessors read the live hub's copy. An
/// empty id means "no picture".
class SpriteConfig {
  public:
    std::string SprPlay_;
    std::string SprPause_;
    std::string SprStop_;
    std::string DropMoney_;
    std::string DropDiamond_;
    std::vector<std::string> ListIngredientSprite_;  ///< By ingredient id (the line id).
    std::vector<std::string> ListProductSprite_;     ///< By product id (the line id).
    std::vector<TreeSprites> ListTreeSprite_;        ///< By farm zone id.
    std::string SprG_Casual_;
    std::string SprG_Influencer_;
    std::string SprG_Magican_;

    static const std::string& SprPlay();
    static const std::string& SprPause();
    static const std::string& SprStop();
    static const std::string& DropMoney();
    static const std::string& DropDiamond();
    static const std::string& SprG_Casual();
    static const std::string& SprG_Influencer();
    static const std::string& SprG_Magican();
    /// Entry `id` of the ingredient pictures; empty when `id` is not an index of the list.
    static std::string_view GetIngredientSprite(int id);
    /// Entry `id` of the product pictures; empty when `id` is not an index of the list.
    static std::string_view GetProductSprite(int id);
    /// The tree pictures of farm zone `id`; nullptr when there are none for it.
    static const TreeSprites* GetTreeSprite(int id);

    /// The same lookups on this configuration.
    std::string_view IngredientSprite(int id) const;
    std::string_view ProductSprite(int id) const;
    const TreeSprites* TreeSprite(int id) const;

    template <class V>
    void Fields(V& v) {
        v("_SprPlay", SprPlay_);
        v("_SprPause", SprPause_);
        v("_SprStop", SprStop_);
        v("_DropMoney", DropMoney_);
        v("_DropDiamond", DropDiamond_);
        v("_ListIngredientSprite", ListIngredientSprite_);
        v("_ListProductSprite", ListProductSprite_);
        v("_ListTreeSprite", ListTreeSprite_);
        v("_SprG_Casual", SprG_Casual_);
        v("_SprG_Influencer", SprG_Influencer_);
        v("_SprG_Magican", SprG_Magican_);
    }
};

}  // namespace quill
