// A test component that counts in the save store: it reads its count when
// its scene starts and writes it on every Bump, so a script can see what a
// restart keeps.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/runtime.h"

namespace yashiki::testing {

class StoreProbe : public Component {
  public:
    static const ComponentType& type_info() {
        static const FieldDesc fields[] = {YASHIKI_FIELD(StoreProbe, key),
                                           YASHIKI_FIELD(StoreProbe, count)};
        static const HandlerDesc handlers[] = {YASHIKI_HANDLER(StoreProbe, Bump)};
        static const ComponentType type{"StoreProbe", &create_component<StoreProbe>, fields,
                                        handlers};
        return type;
    }
    const ComponentType& type() const override { return type_info(); }

    void on_start() override { count = runtime().store().get(key, 0); }
    void Bump() { runtime().store().set(key, ++count); }

    std::string key = "count";
    int count = 0;
};

inline void register_store_probe(ComponentRegistry& registry) {
    registry.add(StoreProbe::type_info());
}

}  // namespace yashiki::testing
