// Registers the component types of src/inventory/.
#include "inventory/register.h"

#include "inventory/item_manager.h"
#include "inventory/set_kind_picture.h"

namespace yashiki {

void register_inventory_components(ComponentRegistry& registry) {
    registry.add(ItemManager::type_info());
    registry.add(SetKindPicture::type_info());
}

}  // namespace yashiki
