// The component types a scene file may name.
#pragma once

#include <map>
#include <string_view>

#include "platform/component.h"

namespace yashiki {

class ComponentRegistry {
  public:
    // False if a type of this name is already registered.
    bool add(const ComponentType& type) { return types_.emplace(type.name, &type).second; }
    const ComponentType* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second;
    }
    const std::map<std::string_view, const ComponentType*>& types() const { return types_; }

  private:
    std::map<std::string_view, const ComponentType*> types_;
};

}  // namespace yashiki
