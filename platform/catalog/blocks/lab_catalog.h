// The named numbers of the logic-array block, and the attribute hierarchy of its KZ atom.
#pragma once

#include <span>

#include "platform/catalog/db_enums.h"

inline constexpr int LAB_NUM_ALES = 10;
inline constexpr int LAB_LUT_MASK_BITS = 64;

inline constexpr CDB_ATOM_TYPE CDB_ATOM_LCELL_COMB{214};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_MLAB_LCELL_COMB{215};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_KZ_BCM_LAB{9150};

inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LCELL_DATAA{12};  // B to E lie between these two
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LCELL_DATAF{17};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LCELL_SHAREIN{271};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LCELL_DATAG{9150};

inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_LCELL_COMBOUT{9150};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_LCELL_SUMOUT{9151};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_LCELL_COUT{9152};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_LCELL_SHAREOUT{9153};

inline constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_LAB{9150};
inline constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MLAB{9151};

inline constexpr CGA_BITVEC_DATA_ENUM CGA_BITVEC_LCELL_LUT_MASK{9200};

constexpr CGA_BITVEC_DATA_ENUM cga_get_kz_lab_lut_mask_id(int ale) {
    constexpr int OF_FIRST_ALE = 3033;
    return CGA_BITVEC_DATA_ENUM{OF_FIRST_ALE + 2 * ale};
}

enum B2B_TOP_LEVEL_ENUM : int { B2B_TOP_LEVEL_KZ_LAB = 5 };

enum B2B_SUB_INST_ENUM : int {
    B2B_SUB_INST_XALE0 = 0,  // the other nine follow
    B2B_SUB_INST_XDELAY_CHAIN = 16,
    B2B_SUB_INST_XLEOUT0 = 18,
    B2B_SUB_INST_XLEOUT1 = 19,
    B2B_SUB_INST_XLUT = 20,
    B2B_SUB_INST_XREG_TOP = 23,
    B2B_SUB_INST_XREG_BOT = 24,
    B2B_SUB_INST_XLCB = 25,
    B2B_SUB_INST_NONE = 27,
};

enum B2B_ATTRIBUTE_ENUM : int {
    B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN = 0,
    B2B_ATTRIBUTE_SDATA_SELECT = 2,
    B2B_ATTRIBUTE_LEOUT0 = 3,
    B2B_ATTRIBUTE_LEOUT1 = 4,
    B2B_ATTRIBUTE_LEOUT_LOCAL = 5,
    B2B_ATTRIBUTE_LUT_MODE = 8,
    B2B_ATTRIBUTE_DELAY_CHAIN_SETTING = 9,
    B2B_ATTRIBUTE_REGISTER_MODE0 = 16,
    B2B_ATTRIBUTE_REGISTER_MODE1 = 17,
};

// The id of an attribute of the sub-instance at the end of the path; the invalid id where there is no such attribute.
CGA_ENUM_DATA_ENUM b2b_get_flat_hierarchy_from_enum_attribute(B2B_TOP_LEVEL_ENUM top_level,
                                                              std::span<const B2B_SUB_INST_ENUM> path,
                                                              B2B_ATTRIBUTE_ENUM attribute);
