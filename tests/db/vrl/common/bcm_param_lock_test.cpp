#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "platform/catalog/astr.h"
#include "platform/catalog/blocks/pcie_catalog.h"
#include "tests/support/test_support.h"

namespace {

template <typename LOCK, typename KEY, typename VALUE>
void expect_locking(LOCK lock, KEY key, VALUE x1, VALUE x8, const std::string& key_name) {
    lock.set_if_unlocked(key, x1);
    EXPECT_EQ(lock.get_value(key), x1);
    lock.set_and_lock(key, x8);
    lock.set_and_lock(key, x8);
    lock.set_if_unlocked(key, x1);
    EXPECT_STOPS(lock.set_and_lock(key, x1), "Conflicting BCM parameter settings for " + key_name +
                                                 ": previous_setting=X8, conflicting_setting=X1");
    EXPECT_EQ(lock.get_value(key), x8);
}

TEST(BcmParamLock, OnATypedAtomKeepsTheFirstLockedValue) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    VRL_BCM_PARAM_LOCK lock(design.atom(CDB_ATOM_PCIE_HIP));
    const std::string name = "HD_VEXPE2_HIP_TOP_LANE_MASK";
    expect_locking(lock, astr_get_cga_enum_data_enum_by_string(name), 1, 3, name);
    EXPECT_STOPS(lock.set_and_lock(CGA_ENUM_DATA_INVALID, 0), "cga_status");
}

TEST(BcmParamLock, OnAGenericAtomKeepsTheFirstLockedValue) {
    const auto atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_hd_vexpe2_hip_top"));
    VRL_STRING_BCM_PARAM_LOCK lock(atom.get());
    expect_locking(lock, DYN_ENUM("CGA_ENUM_DATA_ENUM::LANE_MASK"), DYN_ENUM("CDB_LANE_MASK_ENUM::X1"),
                   DYN_ENUM("CDB_LANE_MASK_ENUM::X8"), "LANE_MASK");
    EXPECT_STOPS(lock.set_and_lock({}, {}), "found_parameter");
}

}  // namespace
