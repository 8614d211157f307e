// One block of the device as the block-configuration model sees it: the settings it wants, and those it was given.
#pragma once

#include <map>

#include "h/nuv_bool_vector_sys.h"
#include "h/nuv_hash_lite_sys.h"
#include "platform/runtime/bcm_symbol.h"

class DBCM_ATTRIBUTE {
public:
    static inline const BCM_SYMBOL CUSTOM{"CUSTOM"};  // takes a symbol
    static inline const BCM_SYMBOL DIRECT{"DIRECT"};  // takes bits

    DBCM_ATTRIBUTE() = default;
    DBCM_ATTRIBUTE(BCM_SYMBOL name, BCM_SYMBOL type) : m_name(name), m_type(type) {}

    BCM_SYMBOL get_name() const { return m_name; }
    BCM_SYMBOL get_type() const { return m_type; }

private:
    BCM_SYMBOL m_name;
    BCM_SYMBOL m_type;
};

struct BCM_SYMBOL_OPS {
    static unsigned hash(BCM_SYMBOL symbol) { return NUV_STL_STRING_OPS::hash(symbol.get_text()); }
    static bool equal(BCM_SYMBOL a, BCM_SYMBOL b) { return a == b; }
};

class DBCM_INTENT {
public:
    using ATTRIBUTES = NUV_HASH_LITE<BCM_SYMBOL, DBCM_ATTRIBUTE, BCM_SYMBOL_OPS>;

    // Keys are in lower case.
    void add_attribute(BCM_SYMBOL key, const DBCM_ATTRIBUTE& attribute) { m_attributes.insert(key, attribute); }
    const ATTRIBUTES& get_attributes() const { return m_attributes; }

private:
    ATTRIBUTES m_attributes;
};

class DBCM_INSTANCE {
public:
    explicit DBCM_INSTANCE(const DBCM_INTENT* intent) : m_intent(intent) {}

    // Null for an instance that is only ever told its settings.
    const DBCM_INTENT* get_intent() const { return m_intent; }

    void set_symbol(BCM_SYMBOL name, BCM_SYMBOL value) { m_symbols[name] = value; }
    void set_bitvec(BCM_SYMBOL name, const NUV_BOOL_VECTOR& value) { m_bitvecs[name] = value; }
    const std::map<BCM_SYMBOL, BCM_SYMBOL>& get_symbols() const { return m_symbols; }
    const std::map<BCM_SYMBOL, NUV_BOOL_VECTOR>& get_bitvecs() const { return m_bitvecs; }

private:
    const DBCM_INTENT* m_intent;
    std::map<BCM_SYMBOL, BCM_SYMBOL> m_symbols;
    std::map<BCM_SYMBOL, NUV_BOOL_VECTOR> m_bitvecs;
};
