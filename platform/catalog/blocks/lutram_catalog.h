// The named numbers of the LUTRAM block: its logical atom, and the typed physical atom of the KZ families. On JW the
// physical atom is the generic MLAB, which the LAB's section defines.
#pragma once

#include "platform/catalog/blocks/lab_catalog.h"

inline constexpr int LUTRAM_SLICES_PER_ALE = 2;
inline constexpr int LUTRAM_SLICE_COUNT = LAB_NUM_ALES * LUTRAM_SLICES_PER_ALE;
inline constexpr int LUTRAM_LAB_CLOCK_COUNT = 3;
inline constexpr unsigned LUTRAM_32_DEEP_ADDRESS_WIDTH = 5;
inline constexpr unsigned LUTRAM_64_DEEP_ADDRESS_WIDTH = 6;

// One bit of every word of a small memory.
inline constexpr CDB_ATOM_TYPE CDB_ATOM_LUTRAM{221};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LUTRAM_WADDR{8900};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LUTRAM_RADDR{8901};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LUTRAM_DATAIN{8902};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_LUTRAM_DATAOUT{8900};
inline constexpr CGA_UINT_DATA_ENUM CGA_LUTRAM_ADDRESS_WIDTH{128};

// How deep an ALE's memory is, and which of its registers can capture the data read. KZ stores the number itself.
enum LUTRAM_ALE_MODE : int {
    LUTRAM_64DEEP_LEOUT0 = 54,
    LUTRAM_64DEEP_LEOUT1 = 55,
    LUTRAM_32DEEP_T0_B1 = 56,
    LUTRAM_32DEEP_T1_B0 = 57,
};

namespace kz_lutram {

inline constexpr CDB_ATOM_TYPE BCM_TYPE{666};

// The attributes of ALE 0; of_ale gives those of the others.
enum ALE_ATTRIBUTE : int {
    FIRST_LEOUT = 11177,  // one for each of the six outputs
    BLE0_REGISTER_MODE_DFF0 = 11183,
    BLE0_REGISTER_MODE_DFF1 = 11184,
    BLE0_REGCLK = 11185,
    BLE0_REGCLR = 11186,
    BLE0_EF_INPUT_SEL = 11187,
    BLE1_REGISTER_MODE_DFF0 = 11189,
    BLE1_REGISTER_MODE_DFF1 = 11190,
    BLE1_REGCLK = 11191,
    BLE1_REGCLR = 11192,
    BLE1_EF_INPUT_SEL = 11193,
    LUT_MODE = 11195,
};

constexpr CGA_ENUM_DATA_ENUM of_ale(ALE_ATTRIBUTE attribute, int ale) {
    constexpr int IDS_PER_ALE = 19;
    return CGA_ENUM_DATA_ENUM{attribute + IDS_PER_ALE * ale};
}

constexpr CGA_ENUM_DATA_ENUM leout(int ale, int output) {
    return CGA_ENUM_DATA_ENUM{of_ale(FIRST_LEOUT, ale) + output};
}

constexpr CGA_BITVEC_DATA_ENUM lut_mask(int ale) {
    constexpr int FIRST_ID = 3053;
    constexpr int IDS_PER_ALE = 2;
    return CGA_BITVEC_DATA_ENUM{FIRST_ID + IDS_PER_ALE * ale};
}

// The attributes of LAB clock 0; of_clock gives those of the others.
enum CLOCK_ATTRIBUTE : int { LABCLK_ENS = 11367, SMXCLK_INPUTS = 11371, SMXCLK_ENS = 11374 };

constexpr CGA_ENUM_DATA_ENUM of_clock(CLOCK_ATTRIBUTE attribute, int lab_clock) {
    return CGA_ENUM_DATA_ENUM{attribute + lab_clock};
}

// The attributes of the whole block.
inline constexpr CGA_ENUM_DATA_ENUM DFT_MODE{11370};
inline constexpr CGA_ENUM_DATA_ENUM FINAL_SETTING0{11377};
inline constexpr CGA_ENUM_DATA_ENUM FINAL_SETTING1{11378};
inline constexpr CGA_ENUM_DATA_ENUM FINAL_SETTING2{11379};
inline constexpr CGA_ENUM_DATA_ENUM TDFDFT_ATTR{11380};
inline constexpr CGA_ENUM_DATA_ENUM SYNCLR_SLDORCLR{11381};
inline constexpr CGA_ENUM_DATA_ENUM SYNCLR_SOURCE{11382};
inline constexpr CGA_ENUM_DATA_ENUM SLDORCLR_SOURCE{11383};
inline constexpr CGA_ENUM_DATA_ENUM LAB_CLR0{11384};
inline constexpr CGA_ENUM_DATA_ENUM LAB_CLR1{11385};
inline constexpr CGA_ENUM_DATA_ENUM TTO{11386};
inline constexpr CGA_ENUM_DATA_ENUM BTO{11387};
inline constexpr CGA_ENUM_DATA_ENUM BYPASS{11388};
inline constexpr CGA_ENUM_DATA_ENUM DEPTH{11389};
inline constexpr CGA_ENUM_DATA_ENUM FINAL_SETTING3{11390};
inline constexpr CGA_ENUM_DATA_ENUM FINAL_SETTING4{11391};
inline constexpr CGA_ENUM_DATA_ENUM WPULSE_WID_CTL{11392};
inline constexpr CGA_ENUM_DATA_ENUM MEMORY_MODE{11393};

// Their values, where these have names.
enum LEOUT_VALUE : int { REGOUT = 0, NLUTOUT = 1 };
enum REGISTER_MODE_VALUE : int { REG_MODE_0 = 0, REG_MODE_6 = 6 };
enum REGCLK_VALUE : int { NCLK_0 = 1, NCLK_2 = 2, DISABLE_REG = 3 };
enum REGCLR_VALUE : int { CLR0 = 0, CLR1 = 1 };
enum EF_INPUT_SEL_VALUE : int { EF_INPUT_E = 0 };
enum LABCLK_ENS_VALUE : int { ENS_ENABLED = 0, ENS_DISABLED = 1 };
enum SMXCLK_ENS_VALUE : int { ENS_PLAIN = 0, ENS_INV = 1 };
enum SMXCLK_INPUTS_VALUE : int { LSIMA = 0, LSIMD, LABCLKA, LABCLKB, LSIMA_INV, LSIMD_INV, LABCLKA_INV, LABCLKB_INV };
enum LAB_CLR_VALUE : int { CLR_LSIM = 0, CLR_LABCLK, CLR_LSIM_INV, CLR_LABCLK_INV };
enum DEPTH_VALUE : int { DEPTH_32 = 0, DEPTH_64 = 1 };

}  // namespace kz_lutram
