// Registers the component types of src/shell/.
#include "shell/register.h"

#include "shell/control_quit.h"
#include "shell/control_reveal.h"
#include "shell/fade.h"
#include "shell/ignore_touch.h"
#include "shell/tap_feedback.h"
#include "shell/title_manager.h"

namespace yashiki {

// Adds eight component descriptions to the registry the caller passes in; those of FeedbackManager
// and TapResponse are function-local statics built on the first type_info() call, so they depend
// on no start-up order between source files.
void register_shell_components(ComponentRegistry& registry) {
    registry.add(TitleManager::type_info());
    registry.add(FadeIn::type_info());
    registry.add(FadeOut::type_info());
    registry.add(IgnoreTouch::type_info());
    registry.add(ControlReveal::type_info());
    registry.add(FeedbackManager::type_info());
    registry.add(TapResponse::type_info());
    registry.add(ControlQuit::type_info());
}

}  // namespace yashiki
