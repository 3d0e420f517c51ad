// Registers the component types of src/views/.
#include "views/register.h"

namespace yashiki {

void register_view_components(ComponentRegistry&) {}

}  // namespace yashiki
