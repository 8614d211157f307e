/*
 * Holds two parameter locks to one contract: one takes enumerators on a typed atom, the other
 * DYN_ENUM names on a generic atom. Each test first checks that keys or values the atom does not
 * know stop the call, then passes its lock to the shared template, which needs both attributes
 * still unlocked.
 */
#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "platform/catalog/blocks/lutram_catalog.h"
#include "platform/netlist/cdb_atom_factory.h"
#include "tests/support/test_support.h"

namespace {

// Both locks keep the same contract. `neighbour` is another attribute that takes the same two values.
template <typename LOCK, typename KEY, typename VALUE>
void expect_lock_contract(LOCK lock, KEY key, KEY neighbour, VALUE first, VALUE second, const std::string& conflict) {
    // A default stays open, to another default and to a lock.
    lock.set_if_unlocked(key, first);
    // Nothing is locked yet, so the later default wins.
    lock.set_if_unlocked(key, second);
    EXPECT_EQ(lock.get_value(key), second);
    lock.set_and_lock(key, first);
    EXPECT_EQ(lock.get_value(key), first);

    // Locking again to the same value is no conflict, and a default that follows is ignored
    // without a stop.
    lock.set_and_lock(key, first);
    lock.set_if_unlocked(key, second);
    EXPECT_STOPS(lock.set_and_lock(key, second), "Conflicting BCM parameter settings for " + conflict);
    EXPECT_EQ(lock.get_value(key), first);

    // Takes the value just refused for the other key, which shows that a lock holds for one
    // attribute only.
    lock.set_and_lock(neighbour, second);
    EXPECT_EQ(lock.get_value(neighbour), second);
}

TEST(BcmParamLock, GuardsATypedAtom) {
    using namespace kz_lutram;
    const auto atom = CDB_ATOM_FACTORY::create_node(BCM_TYPE);
    VRL_BCM_PARAM_LOCK lock(atom.get());
    EXPECT_STOPS(lock.get_value(DEPTH), "cga_status");
    EXPECT_STOPS(lock.set_if_unlocked(DEPTH, 2), "cga_status");
    EXPECT_STOPS(lock.set_and_lock(CGA_ENUM_DATA_INVALID, 0), "cga_status");

    expect_lock_contract(lock, of_ale(BLE0_REGCLR, 0), of_ale(BLE0_REGCLR, 1), CLR1, CLR0,
                         "KZ_LUTRAM_ALE0_BLE0_REGCLR: previous_setting=CLR1, conflicting_setting=CLR0");
}

TEST(BcmParamLock, GuardsAGenericAtom) {
    const auto atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_la_mlab"));
    const DYN_ENUM clear("CGA_ENUM_DATA_ENUM::XALE0__XREG_BLE0__REGCLR");
    const DYN_ENUM clr0("CDB_REGCLR_ENUM::CLR0");
    VRL_STRING_BCM_PARAM_LOCK lock(atom.get());
    EXPECT_STOPS(lock.get_value(DYN_ENUM()), "found_parameter");
    EXPECT_STOPS(lock.set_if_unlocked(DYN_ENUM(), clr0), "found_parameter");
    EXPECT_STOPS(lock.set_and_lock(clear, DYN_ENUM("CDB_REGCLK_ENUM::NCLK_0")), "found_parameter");
    // The refused value must leave no lock behind, or the defaults that open the contract would be
    // ignored.
    EXPECT_FALSE(lock.is_locked(clear));

    expect_lock_contract(lock, clear, DYN_ENUM("CGA_ENUM_DATA_ENUM::XALE1__XREG_BLE0__REGCLR"),
                         DYN_ENUM("CDB_REGCLR_ENUM::CLR1"), clr0,
                         "XALE0__XREG_BLE0__REGCLR: previous_setting=CLR1, conflicting_setting=CLR0");
}

}  // namespace
