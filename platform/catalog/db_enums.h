// The named numbers of the database. One number means different things in different enumerations, so each is a type
// of its own. Most are open: this file names the numbers that several kinds of block share, and each kind's header
// under blocks/ names its own.
#pragma once

enum DEV_FAMILY_ENUM : int {
    DEV_FAMILY_INVALID = 0,
    DEV_FAMILY_JOWELLV = 8,
    DEV_FAMILY_KAZMERV = 9,
    DEV_FAMILY_DIZIROR = 17,
    DEV_FAMILY_JOWELLV_DSP = 41,  // has the JW DSP block; none of its blocks is translated here
    DEV_FAMILY_KAZMERV_B = 48,
};

constexpr bool dev_is_kz_family(DEV_FAMILY_ENUM family) {
    return family == DEV_FAMILY_KAZMERV || family == DEV_FAMILY_KAZMERV_B;
}

// The YR family, diziror, has the JW fabric and I/O. Only its memory interface differs.
constexpr bool dev_is_jw_family(DEV_FAMILY_ENUM family) {
    return family == DEV_FAMILY_JOWELLV || family == DEV_FAMILY_DIZIROR;
}

// What an atom is, whatever its family or variant.
enum CDB_ATOM_BASIC_TYPE : int {
    CDB_BASIC_BCM = 1,  // every physical atom
    CDB_BASIC_DLL = 2,
    CDB_BASIC_PLL_LVDS_OUTPUT = 3,
    CDB_BASIC_PLL_OUTPUT_COUNTER = 4,
    CDB_BASIC_VIRTUAL_PINS = 5,
    CDB_BASIC_CLK_PHASE_SELECT = 19,
    CDB_BASIC_DDIO_IN = 25,
    CDB_BASIC_DDIO_OE = 27,
    CDB_BASIC_DDIO_OUT = 28,
    CDB_BASIC_DELAY_CHAIN = 29,
    CDB_BASIC_DQS_CONFIG = 37,
    CDB_BASIC_DQS_DELAY_CHAIN = 38,
    CDB_BASIC_DQS_ENABLE_CTRL = 41,
    CDB_BASIC_FF = 45,
    CDB_BASIC_PCIE_HIP = 52,
    CDB_BASIC_MEM_PHY = 61,
    CDB_BASIC_IO_CONFIG = 192,
    CDB_BASIC_IO_IBUF = 193,
    CDB_BASIC_IO_OBUF = 194,
    CDB_BASIC_IO_PAD = 199,
    CDB_BASIC_IR_FIFO_USERDES = 202,
    CDB_BASIC_LCELL_COMB = 214,
    CDB_BASIC_MLAB_LCELL_COMB = 215,
    CDB_BASIC_LFIFO = 220,
    CDB_BASIC_LUTRAM = 221,
    CDB_BASIC_DPA_RX = 229,
    CDB_BASIC_DPA_TX = 230,
    CDB_BASIC_MAC = 232,
    CDB_BASIC_HMC = 236,
    CDB_BASIC_SERDES_DPA = 273,
    CDB_BASIC_RAM = 274,
    CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT = 276,
    CDB_BASIC_VFIFO = 318,
    CDB_MAX_ATOM_BASIC_TYPE_ENUM = 323,
};

// A primitive. A logical one has the number of its basic type unless its kind's header says otherwise.
enum CDB_ATOM_TYPE : int {};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_GENERIC_BCM{1};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_VIRTUAL_PINS{5};  // stands for the logic around the blocks of a design
inline constexpr CDB_ATOM_TYPE CDB_ATOM_FF{45};

enum DB_INPUT_PORT_TYPE : int {};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_CIN{2};  // the carry into a LUT or a MAC
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_ACLR{6};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_CLK{7};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_ENA{8};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_D{19};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_FF_SCLR{29};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_FF_SDATA{30};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_FF_SLOAD{31};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK0{33};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK1{34};
inline constexpr DB_INPUT_PORT_TYPE DB_CLEAR0{37};
inline constexpr DB_INPUT_PORT_TYPE DB_CLEAR1{38};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK_ENABLE0{39};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK_ENABLE1{40};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK_ENABLE2{41};
inline constexpr DB_INPUT_PORT_TYPE DB_CLOCK_ENABLE3{42};
inline constexpr DB_INPUT_PORT_TYPE DB_GENERIC_IN{3364};  // a port that goes by name
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_PIN_IN{9223};
inline constexpr DB_INPUT_PORT_TYPE DB_MAX_INPUT_PORT_TYPE{9224};  // no port

enum DB_OUTPUT_PORT_TYPE : int {};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_Q{10};
inline constexpr DB_OUTPUT_PORT_TYPE DB_GENERIC_OUT{4556};  // a port that goes by name
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_PIN_OUT{9982};
inline constexpr DB_OUTPUT_PORT_TYPE DB_MAX_OUTPUT_PORT_TYPE{9983};  // no port

// A register inside an atom.
enum DB_BURIED_PORT_TYPE : int {};

// What stands at a place of the die.
enum DEV_ELEMENT_ENUM : int {};

// A routing element.
enum CDB_RE_TYPE : int {};
inline constexpr CDB_RE_TYPE CDB_RE_ATOM{1};  // the atom end of a route
inline constexpr CDB_RE_TYPE CDB_RE_LEIM_ENUM{445};
inline constexpr CDB_RE_TYPE CDB_RE_DSP_INPUT{598};
inline constexpr CDB_RE_TYPE CDB_RE_M20K_INPUT{599};
inline constexpr CDB_RE_TYPE CDB_RE_LAB_CLOCK{600};
inline constexpr CDB_RE_TYPE CDB_RE_GLOBAL_LOCAL_SEL{602};
inline constexpr CDB_RE_TYPE CDB_RE_CONTROL_INPUT{603};
inline constexpr CDB_RE_TYPE CDB_RE_ILLEGAL_TYPE{1997};

// Attribute ids, one enumeration for each kind of value.
enum CGA_BITVEC_DATA_ENUM : int {};
enum CGA_ENUM_DATA_ENUM : int {};
enum CGA_BOOL_DATA_ENUM : int {};
enum CGA_UINT_DATA_ENUM : int {};
enum CGA_INT_DATA_ENUM : int {};
inline constexpr CGA_BITVEC_DATA_ENUM CGA_BITVEC_DATA_INVALID{-1};
inline constexpr CGA_ENUM_DATA_ENUM CGA_ENUM_DATA_INVALID{-1};

// Fixed ids of every kind lie below this. The parameters of generic atoms are numbered from here up.
inline constexpr int CGA_MAX_ENUM_DATA_ENUM = 12377;
