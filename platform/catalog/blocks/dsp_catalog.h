// The named numbers of the logical multiplier-accumulator (MAC) atom and of the physical DSP blocks.
//
// A MAC atom has two multipliers, A and B. Each multiplies x by y, and a pre-adder can combine y with z first. The
// physical block has two sides of such operands; in the 18x18 modes side 1 holds A and side 0 holds B.
#pragma once

#include "platform/catalog/db_enums.h"

inline constexpr CDB_ATOM_TYPE CDB_ATOM_MAC{232};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_JW_DSP{459};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_KZ_DSP{655};

// The modes of the logical atom. The numbers are places in the value list of the "mode" attribute
// in dsp_catalog.cpp, so a change here needs the same change there. They are not the MODE0 to
// MODE23 of the physical blocks.
enum CDB_MAC_MODE_ENUM : int {
    // Lies outside the list of values, so it can never be mistaken for a declared mode. Zero could
    // not serve, since it means 9X9.
    CDB_MAC_MODE_INVALID = -1,
    CDB_MAC_MODE_9X9 = 0,
    CDB_MAC_MODE_18X18_SPLIT = 1,
    // The catalog makes this mode the default of a MAC atom.
    CDB_MAC_MODE_18X18_PAIR = 2,
    CDB_MAC_MODE_18X18_SHORT_PAIR = 3,
    CDB_MAC_MODE_18X18_SUM = 4,
    CDB_MAC_MODE_18X18_SYSTOLIC = 5,
    CDB_MAC_MODE_18X18_DOUBLE_SUM = 6,
    CDB_MAC_MODE_18X18_CHAIN = 7,
    CDB_MAC_MODE_25X25_TRIPLE = 8,
    CDB_MAC_MODE_27X27 = 9,
    CDB_MAC_MODE_27X27_DOUBLE = 10,
    CDB_MAC_MODE_18X18_DOUBLE = 11,
    CDB_MAC_MODE_18X18_DOUBLE_ALT = 12,
    CDB_MAC_MODE_18X18_CHAIN_ALT = 13,
    CDB_MAC_MODE_27X27_RESERVED = 14,  // the last two have pins, but neither family can be configured for them
    CDB_MAC_MODE_18X18_RESERVED = 15,
};

// Where an operand of a multiplier comes from. The numbers are places in the value list shared by
// the ax, ay, bx and by sources, and INPUT is the default of all four.
enum CDB_MAC_OP_SRC_ENUM : int {
    CDB_MAC_OP_SRC_INVALID = -1,
    CDB_MAC_OP_SRC_COEF = 0,
    CDB_MAC_OP_SRC_INPUT = 1,
    CDB_MAC_OP_SRC_PREADDER = 2,
};

// The clock of a register.
enum CDB_MAC_CLK_ENUM : int {
    CDB_MAC_CLK_INVALID = -1,
    CDB_MAC_CLK_NONE = 0,  // the register is bypassed
    // Clock n has the value n + 1, because zero is taken by the bypass: clock 2 is 3. Rule out
    // NONE and INVALID before subtracting one to get a clock's index.
    CDB_MAC_CLK_0 = 1,
    CDB_MAC_CLK_1 = 2,
    CDB_MAC_CLK_2 = 3,
};

// Ports of the MAC atom, beside the shared clock, enable and clear.
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_SCAN_IN{242};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_AX{406};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_AY{407};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_BX{408};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_BY{409};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_ADDER_CHAIN_IN{541};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_AZ{3041};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_COEF_SELECT_A{3043};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_NEGATE{3045};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_COEF_SELECT_B{3046};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_ACCUMULATE{3194};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_LOAD_CONST{3195};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_SUBTRACT{3196};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_SUBTRACT_ALT{3197};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_BZ{3362};
// Zero is a real port id here, so a zero id cannot be used to mean that there is no port.
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_MAC_COUT{0};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_SCAN_OUT{223};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_RESULT_A{363};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_RESULT_B{364};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_ADDER_CHAIN_OUT{800};

// Used for the scan ports of the logical atom and of both physical blocks, in and out. It equals
// the 27 bits of ay, the widest operand that can be taken from the scan chain.
inline constexpr int CDB_MAC_SCAN_WIDTH = 27;
inline constexpr int CDB_MAC_CHAIN_WIDTH = 64;  // of the adder chain and of the carry ports

// The operand buses inside a physical block (its "RTL" ports), by side.
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_X0{3707};
// The number in these names is the side, not the multiplier. In an 18x18 mode by belongs to
// multiplier B and so to Y0, while ay belongs to Y1.
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_Y0{3708};
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_Z0{3709};
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_X1{3710};
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_Y1{3711};
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_Z1{3712};
inline constexpr DB_INPUT_PORT_TYPE DSP_RTL_COEF_BANK{3715};  // KZ: the top bits of the two coefficient selects

// Pins of both physical blocks.
inline constexpr DB_INPUT_PORT_TYPE DSP_IPORT_SCAN{832};
inline constexpr DB_INPUT_PORT_TYPE DSP_IPORT_CHAIN64{8330};
inline constexpr DB_OUTPUT_PORT_TYPE DSP_OPORT_SCAN{4818};

// Pins of the JW block.
inline constexpr DB_INPUT_PORT_TYPE JW_DSP_IPORT_LAB_CLOCK_HIGH{3684};
inline constexpr DB_INPUT_PORT_TYPE JW_DSP_IPORT_LAB_CLOCK_LOW{3685};
// The ids run against the indexes: LEIM1 is 3686 and LEIM0 is 3687. Do not compute one from the
// other by adding the index.
inline constexpr DB_INPUT_PORT_TYPE JW_DSP_IPORT_LEIM1{3686};
inline constexpr DB_INPUT_PORT_TYPE JW_DSP_IPORT_LEIM0{3687};
// The low ports are 18 bits wide and the high ones 19. As with the inputs, the port with index 1
// has the smaller id.
inline constexpr DB_OUTPUT_PORT_TYPE JW_DSP_OPORT_LOW1{4830};
inline constexpr DB_OUTPUT_PORT_TYPE JW_DSP_OPORT_LOW0{4831};
inline constexpr DB_OUTPUT_PORT_TYPE JW_DSP_OPORT_HIGH1{4832};
inline constexpr DB_OUTPUT_PORT_TYPE JW_DSP_OPORT_HIGH0{4833};

// Pins of the KZ block. Its four chains are named by their widths.
inline constexpr DB_INPUT_PORT_TYPE KZ_DSP_IPORT_CHAIN56{28};
// A single port of five pins, where JW has a low port of two and a high port of three.
inline constexpr DB_INPUT_PORT_TYPE KZ_DSP_IPORT_LAB_CLOCK{3714};
inline constexpr DB_INPUT_PORT_TYPE KZ_DSP_IPORT_CHAIN1{8331};
inline constexpr DB_INPUT_PORT_TYPE KZ_DSP_IPORT_CHAIN2{8332};
inline constexpr DB_INPUT_PORT_TYPE KZ_DSP_IPORT_LEIM{8334};
// Input and output ids are separate types with separate numbering. This chain is 28 as an input
// and 8 as an output, so a bare number does not identify a port without its direction.
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_CHAIN56{8};
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_CHAIN64{9136};
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_CHAIN1{9137};
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_CHAIN2{9138};
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_LOW{9141};
// Result pin n, for n from 32 on, is bit n - 32 of this port. Pin 83 is bit 51, the last of its
// 52.
inline constexpr DB_OUTPUT_PORT_TYPE KZ_DSP_OPORT_HIGH{9142};

// Attributes of the MAC atom.
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_AY_SOURCE{150};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_BY_SOURCE{155};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_AX_SOURCE{161};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_BX_SOURCE{162};
// This clock's id stands apart from the other clock ids, which run from 8951 to 8962. A loop over
// that range would miss the register of by.
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_BY_CLOCK{163};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_MODE{8950};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_AX_CLOCK{8951};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_AY_CLOCK{8952};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_AZ_CLOCK{8953};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_BX_CLOCK{8954};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_BZ_CLOCK{8955};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_COEF_SELECT_A_CLOCK{8956};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_COEF_SELECT_B_CLOCK{8957};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_ACCUMULATE_CLOCK{8958};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_LOAD_CONST_CLOCK{8959};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_NEGATE_CLOCK{8960};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_SUBTRACT_CLOCK{8961};
inline constexpr CGA_ENUM_DATA_ENUM CGA_MAC_OUTPUT_CLOCK{8962};
inline constexpr CGA_UINT_DATA_ENUM CGA_MAC_LOAD_CONST_VALUE{323};
inline constexpr CGA_UINT_DATA_ENUM CGA_MAC_MODE_SUB_LOCATION{324};
// The number follows on from the enumerated ids above, but the type differs. An id is unique only
// together with its type: 150 is both CGA_MAC_AY_SOURCE and the bit vector DS_DSP_LOAD_CONST1.
inline constexpr CGA_UINT_DATA_ENUM CGA_MAC_MODE_SIZE{8963};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_USE_CHAINADDER{465};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_BY_USE_SCAN_IN{473};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_CASCADE_DELAY_B{475};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_PREADDER_SUBTRACT_A{476};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_PREADDER_SUBTRACT_B{477};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_CASCADE_DELAY_A{478};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_AY_USE_SCAN_IN{479};
// Signedness is boolean on the logical atom but enumerated as OFF and ON on the physical blocks,
// as in DS_DSP_X0_SIGNED. A value has to be converted between them, not copied.
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_BX_SIGNED{480};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_BY_SIGNED{481};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_AY_SIGNED{482};
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_AX_SIGNED{483};
// Among the physical attributes only JW has a counterpart, JW_DSP_ACCUMULATOR_INPUT. KZ declares
// none.
inline constexpr CGA_BOOL_DATA_ENUM CGA_MAC_ACCUMULATOR_INPUT{523};

// The two coefficients that one value of the selects picks.
struct CGA_MAC_COEF_PAIR {
    // Takes plain integers so that the table below can be written as bare numbers, and turns them
    // into ids itself. It is constexpr because the table is.
    constexpr CGA_MAC_COEF_PAIR(int a_id, int b_id) : a{a_id}, b{b_id} {}

    CGA_INT_DATA_ENUM a;
    CGA_INT_DATA_ENUM b;
};
// The index is the value of the select: a select of 2 picks coefficient 357 for A and 359 for B.
// The sixteen ids from 353 to 368 each occur once but in no order, so the table cannot be replaced
// by arithmetic.
inline constexpr CGA_MAC_COEF_PAIR CGA_MAC_COEFS[] = {{360, 353}, {364, 361}, {357, 359}, {367, 366},
                                                      {354, 368}, {362, 363}, {358, 355}, {356, 365}};

// Attributes of both physical blocks.
inline constexpr CGA_BITVEC_DATA_ENUM DS_DSP_COEF_BANK_Y{145};
inline constexpr CGA_BITVEC_DATA_ENUM DS_DSP_COEF_BANK_X{147};
inline constexpr CGA_BITVEC_DATA_ENUM DS_DSP_LOAD_CONST0{149};
inline constexpr CGA_BITVEC_DATA_ENUM DS_DSP_LOAD_CONST1{150};
// The one id serves both families, although they have different numbers of inverters. The catalog
// therefore declares it with a range, 72 to 108, and not with one width.
inline constexpr CGA_BITVEC_DATA_ENUM DS_DSP_DATA_PROGINV{151};
// Has 24 values against the 16 of CGA_MAC_MODE, so the number of a logical mode cannot be used
// here directly.
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_MODE{559};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_SYSTOLIC{560};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_USE_COEF{561};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_Y0_USE_SCAN_IN{563};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CASCADE_DELAY_B{564};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CASCADE_DELAY_A{565};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_DRIVE_CHAINADDER{566};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X0_SIGNED{567};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_Y0_SIGNED{568};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X1_SIGNED{569};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_Y1_SIGNED{570};
// Tells whether the register is used, while DS_DSP_X0_CLK tells its clock. The logical atom puts
// both into one attribute, where NONE means a bypass.
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X0_REG{571};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_Y0_REG{572};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X1_REG{574};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_NEGATE_REG{577};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACCUMULATE_REG{578};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_LOAD_CONST_REG{579};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_OUTPUT_REG{581};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_Y1_USE_SCAN_IN{582};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_PREADDER{583};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK0_MUX{587};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK0_INV{588};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK1_MUX{589};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK1_INV{590};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK2_MUX{591};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CLK2_INV{592};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA0_INV{593};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA0_MUX{594};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA1_INV{595};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA1_MUX{596};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA2_INV{597};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ENA2_MUX{598};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACLR0_MUX{599};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACLR0_INV{600};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACLR1_INV{601};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACLR1_MUX{602};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X0_CLK{603};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_X1_CLK{605};
// Accumulate, load_const and negate have a register attribute each but no clock attribute of their
// own, unlike on the logical atom, where each control names its clock.
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_CONTROL_CLK{607};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_OUTPUT_CLK{608};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_NEGATE_INV{609};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_ACCUMULATE_INV{610};
inline constexpr CGA_ENUM_DATA_ENUM DS_DSP_LOAD_CONST_INV{611};

// Attributes of the JW block only.
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_ACCUMULATOR_INPUT{562};
// The JW ids fill gaps in the shared numbering: 573 lies between DS_DSP_Y0_REG and DS_DSP_X1_REG.
// A number that is missing from the shared list is therefore not free to use.
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_Z0_REG{573};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_Y1_REG{575};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_Z1_REG{576};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_SUBTRACT_REG{580};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_Y0_CLK{604};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_Y1_CLK{606};
inline constexpr CGA_ENUM_DATA_ENUM JW_DSP_SUBTRACT_INV{612};

// Attributes of the KZ block only.
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_HIGH_SPEED_BIAS{8700};
// KZ registers y1 in two parts, each with its own register and clock attribute. JW has the single
// JW_DSP_Y1_REG and JW_DSP_Y1_CLK, so one setting there corresponds to two here.
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_Y1_HIGH_REG{8702};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_Y1_LOW_REG{8703};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_SUBTRACT_REG{8704};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_Y0_CLK{8707};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_Y1_HIGH_CLK{8708};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_Y1_LOW_CLK{8709};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_SUBTRACT_INV{8710};
// The inverters of the two bits of DSP_RTL_COEF_BANK. Bank 1 has the smaller id, so here too an id
// must not be computed from the index.
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_COEF_BANK1_INV{8711};
inline constexpr CGA_ENUM_DATA_ENUM KZ_DSP_COEF_BANK0_INV{8712};

// The numbers are places in the value list of DS_DSP_PREADDER in dsp_catalog.cpp, and the two must
// be kept in the same order.
enum DS_DSP_PREADDER_ENUM : int { DS_DSP_PREADDER_OFF = 0, DS_DSP_PREADDER_ADD = 1, DS_DSP_PREADDER_SUBTRACT = 2 };
