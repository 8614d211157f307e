// What the DSP tests share. They give ports and attributes by number, so that a wrong number in the catalogue shows.
#pragma once

#include <fmt/format.h>

#include "db/vrl/dsp/vrl_translator_jw_dsp.h"
#include "db/vrl/dsp/vrl_translator_kz_dsp.h"
#include "tests/designs/dsp_designs.h"
#include "tests/support/test_support.h"

namespace dsp_test {

inline constexpr DEV_FAMILY_ENUM JW = DEV_FAMILY_JOWELLV;
inline constexpr DEV_FAMILY_ENUM KZ = DEV_FAMILY_KAZMERV;

// The port is cast from a plain number, so it needs no enumerator to match: in(3, 2) is bit 2 of
// input port 3, whatever the catalogue calls it.
constexpr IN_PIN in(int port, int bit = 0) {
    return {DB_INPUT_PORT_TYPE{port}, bit};
}

constexpr OUT_PIN out(int port, int bit = 0) {
    return {DB_OUTPUT_PORT_TYPE{port}, bit};
}

// Any family other than JW is handed to the KZ translator.
inline std::unique_ptr<VRL_BCM_CONTENT> translate(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* mac) {
    return family == JW ? convert_atoms(VRL_TRANSLATOR_JW_DSP(), {mac}) : convert_atoms(VRL_TRANSLATOR_KZ_DSP(), {mac});
}

inline std::string describe(DEV_FAMILY_ENUM family, const DSP_SHAPE& shape) {
    return fmt::format("family {}, mode {}.{}, coef {}, pre-adder {}", +family, shape.mode, shape.sub_location,
                       shape.coef, shape.preadder);
}

// The listed values must all be present, while others may be there too, so a test names just the
// parameters it is about.
inline auto has_enums(const ENUM_VALUES& values) {
    return testing::IsSupersetOf(values);
}

// Highest bit first.
inline std::string get_bits(const VRL_BCM_CONTENT& content, int id) {
    // A null pointer becomes "(unset)", which no string of bits can equal.
    const NUV_BOOL_VECTOR* value = content.get_bcm_atom()->find_bits(CGA_BITVEC_DATA_ENUM{id});
    return value ? value->to_string() : "(unset)";
}

}  // namespace dsp_test
