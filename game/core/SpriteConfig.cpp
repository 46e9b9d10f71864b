/*
 * Serves shared picture ids in two layers. The static accessors go to the data manager's live
 * configuration, and the list lookups there run on the member functions, which check the id first.
 * Results refer to the stored strings and are not copies.
 */
#include "game/core/SpriteConfig.h"

#include "game/core/DataManager.h"

namespace quill {

namespace {

const SpriteConfig& Live() {
    return DataManager::SpriteConfig();
}

// Bounds check shared by the three lists: with 3 entries, ids 0 to 2 give a pointer, while -1 and
// 3 give nullptr.
template <class T>
const T* EntryOf(const std::vector<T>& list, int id) {
    return id >= 0 && static_cast<size_t>(id) < list.size() ? &list[id] : nullptr;
}

}  // namespace

const std::string& SpriteConfig::SprPlay() {
    return Live().SprPlay_;
}
const std::string& SpriteConfig::SprPause() {
    return Live().SprPause_;
}
const std::string& SpriteConfig::SprStop() {
    return Live().SprStop_;
}
const std::string& SpriteConfig::DropMoney() {
    return Live().DropMoney_;
}
const std::string& SpriteConfig::DropDiamond() {
    return Live().DropDiamond_;
}
const std::string& SpriteConfig::SprG_Casual() {
    return Live().SprG_Casual_;
}
const std::string& SpriteConfig::SprG_Influencer() {
    return Live().SprG_Influencer_;
}
const std::string& SpriteConfig::SprG_Magican() {
    return Live().SprG_Magican_;
}
std::string_view SpriteConfig::GetIngredientSprite(int id) {
    return Live().IngredientSprite(id);
}
std::string_view SpriteConfig::GetProductSprite(int id) {
    return Live().ProductSprite(id);
}
const TreeSprites* SpriteConfig::GetTreeSprite(int id) {
    return Live().TreeSprite(id);
}

std::string_view SpriteConfig::IngredientSprite(int id) const {
    const std::string* sprite = EntryOf(ListIngredientSprite_, id);
    // An id outside the list and an entry with empty text look the same to the caller: both are
    // "no picture".
    return sprite ? std::string_view(*sprite) : std::string_view();
}

std::string_view SpriteConfig::ProductSprite(int id) const {
    const std::string* sprite = EntryOf(ListProductSprite_, id);
    return sprite ? std::string_view(*sprite) : std::string_view();
}

const TreeSprites* SpriteConfig::TreeSprite(int id) const {
    return EntryOf(ListTreeSprite_, id);
}

}  // namespace quill
