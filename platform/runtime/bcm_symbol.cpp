#include "platform/runtime/bcm_symbol.h"

#include <unordered_set>

#include "platform/runtime/gen_string.h"

BCM_SYMBOL::BCM_SYMBOL(std::string_view text) {
    // Never destroyed: symbols in static objects outlive any order of destruction.
    static auto* texts = new std::unordered_set<std::string, GEN_STRING_HASH, std::equal_to<>>;
    if (!text.empty()) {
        const auto found = texts->find(text);
        m_text = found != texts->end() ? &*found : &*texts->emplace(text).first;
    }
}
