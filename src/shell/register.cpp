// Registers the component types of src/shell/.
#include "shell/register.h"

namespace yashiki {

void register_shell_components(ComponentRegistry&) {}

}  // namespace yashiki
