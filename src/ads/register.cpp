// Registers the component types of src/ads/.
#include "ads/register.h"

namespace yashiki {

void register_ad_components(ComponentRegistry&) {}

}  // namespace yashiki
