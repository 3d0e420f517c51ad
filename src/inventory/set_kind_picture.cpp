// SetKindPicture: the picture of the kind on its spot, and its table.
#include "inventory/set_kind_picture.h"

#include "inventory/item_manager.h"
#include "platform/runtime.h"
#include "views/object_ops.h"

namespace yashiki {

void SetKindPicture::on_start() {
    SceneObject* manager = runtime().find_object("ItemManager");
    items_ = manager ? manager->component<ItemManager>() : nullptr;
}

// A kind outside the list, or a spot outside the board, leaves the picture as it is.
void SetKindPicture::on_update() {
    if (items_ == nullptr || Spot < 0 || static_cast<std::size_t>(Spot) >= items_->Set_In.size())
        return;
    int kind = items_->Set_In[static_cast<std::size_t>(Spot)];
    if (kind >= 0 && static_cast<std::size_t>(kind) < Kind_Sp.size() &&
        Kind_Sp[static_cast<std::size_t>(kind)] != nullptr)
        show_entry(&object(), Kind_Sp, static_cast<std::size_t>(kind));
}

const ComponentType& SetKindPicture::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(SetKindPicture, Spot),
        YASHIKI_FIELD(SetKindPicture, Kind_Sp),
    };
    static const ComponentType type{
        "SetKindPicture", &create_component<SetKindPicture>, fields, {}};
    return type;
}

}  // namespace yashiki
