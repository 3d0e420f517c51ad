// Registers the component types of src/inventory/.
#include "inventory/register.h"

namespace yashiki {

void register_inventory_components(ComponentRegistry&) {}

}  // namespace yashiki
