// The Probe test component's table.
#include "support/probe_component.h"

namespace yashiki::testing {

// Describes Probe to the component system by name: its fields, its handlers and how to create one.
// Registration passes on the same static descriptor that a Probe's type() returns.
const ComponentType& Probe::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(Probe, presses),  YASHIKI_FIELD(Probe, later),
        YASHIKI_FIELD(Probe, starts),   YASHIKI_FIELD(Probe, updates),
        YASHIKI_FIELD(Probe, delay),    YASHIKI_FIELD(Probe, other_scene),
        YASHIKI_FIELD(Probe, label),    YASHIKI_FIELD(Probe, target),
        YASHIKI_FIELD(Probe, targets),  YASHIKI_FIELD(Probe, picture),
        YASHIKI_FIELD(Probe, pictures), YASHIKI_FIELD(Probe, clip),
        YASHIKI_FIELD(Probe, source),   YASHIKI_FIELD(Probe, numbers),
    };
    // PressLater invokes "Later" by its name, so a handler needs its entry here as well as its
    // method.
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(Probe, Press),      YASHIKI_HANDLER(Probe, PressLater),
        YASHIKI_HANDLER(Probe, Later),      YASHIKI_HANDLER(Probe, Beep),
        YASHIKI_HANDLER(Probe, ShowTarget), YASHIKI_HANDLER(Probe, HideTarget),
        YASHIKI_HANDLER(Probe, LoadOther),
    };
    // Built on the first call, after the two tables it takes, and shared by later calls.
    static const ComponentType type{"Probe", &create_component<Probe>, fields, handlers};
    return type;
}

void register_probe(ComponentRegistry& registry) {
    registry.add(Probe::type_info());
}

}  // namespace yashiki::testing
