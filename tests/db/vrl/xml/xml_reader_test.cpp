/*
 * Feeds XML text to the configuration reader and checks what reaches the configuration database.
 * The fixture registers its own database and device as the reader's targets and clears them
 * afterwards, so a test just reads text and looks up the result. Two kinds of failure are kept
 * apart: malformed text is refused with a position, while well-formed text that cannot be stored
 * stops the reader. The last test bypasses the reading function and drives the handlers through
 * their table.
 */
#include <fmt/format.h>

#include "db/vrl/xml/vrl_xml_config_handler.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using PROPERTIES = std::map<std::string_view, WSYM_PROPERTY_TABLE::VALUE>;

// The keys are views and hold no text of their own, so the map can be used only as long as the
// text behind the configuration's symbols exists.
PROPERTIES get_properties(const VRL2_CONFIG& config) {
    PROPERTIES properties;
    for (const auto& [key, value] : config.get_property_table().get_values()) {
        properties[key.get_text()] = value;
    }
    return properties;
}

std::vector<unsigned> get_atoms(const VRL2_CONFIG& config) {
    return {config.get_atom_ids().begin(), config.get_atom_ids().end()};
}

// Writes all the opening tags and then all the closing ones: a depth of 2 gives
// <CONFIG><CONFIG></CONFIG></CONFIG>.
std::string nest_configs(int depth) {
    std::string text;
    for (const char* tag : {"<CONFIG>", "</CONFIG>"}) {
        for (int level = 0; level < depth; ++level) {
            text += tag;
        }
    }
    return text;
}

// The code units are copied in the machine's own byte order, and the byte order mark in front
// tells the parser which one that is. The length is passed explicitly because ASCII characters in
// UTF-16 contain zero bytes, which would end a C string early.
std::string to_utf16_bytes(std::u16string text) {
    text.insert(0, u"\uFEFF");
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

class XmlReader : public testing::Test {
protected:
    // The reader is given pointers to two members. They are already built when this body runs,
    // although they are declared further down.
    XmlReader() { vrl_xml_set_targets(&m_db, &m_device); }
    // The body of a destructor runs before the members are destroyed, so the reader lets go of
    // both pointers while they are still valid.
    ~XmlReader() override { vrl_xml_reset(); }

    const VRL2_CONFIG* find(std::string_view name) const { return m_db.find_config(BCM_SYMBOL(name)); }

    VRL2_CFG_DB m_db;
    DBCM_DEVICE m_device{dev_get_part_of_family(DEV_FAMILY_JOWELLV)};
};

TEST_F(XmlReader, BuildsTheTreeOfConfigurations) {
    vrl_xml_read_configs(R"(<?xml version="1.0"?>
        <Config name="lab" config_type="LAB" module_type="LAB_TOP" hpath="core/lab_x3">
          <ATOM id="7"/> text <unknown id="1"><atom id=" +4294967295th"/></unknown>
          <CONFIG name="first" config_type="ALM"><config config_type="LUT"/></CONFIG>
          <cOnFiG config_type="ALM" hpath=""><Atom id="8"/></cOnFiG>
          <KVP key="late" value="1" data_type="TYPE_INT32"/>
        </Config>)");

    // Only the outermost configuration counts here; the inner one does not, although it has a
    // name.
    ASSERT_EQ(m_db.get_name_count(), 1);
    const VRL2_CONFIG* lab = find("lab");
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->get_config_type().get_text(), "LAB");
    EXPECT_EQ(lab->get_module_type().get_text(), "LAB_TOP");
    EXPECT_EQ(lab->get_hpath().value_or(BCM_HPATH()).text.get_text(), "core/lab_x3");
    EXPECT_EQ(lab->get_parent(), nullptr);
    // The second id sits inside an unknown element and still belongs to the enclosing
    // configuration. Its text " +4294967295th" shows that a leading blank, a plus sign and
    // trailing letters are tolerated, and the number is the largest that fits in 32 bits.
    EXPECT_THAT(get_atoms(*lab), ElementsAre(7, 4294967295));

    const auto alms = lab->get_children(BCM_SYMBOL("ALM"));
    ASSERT_EQ(alms.size(), 2);
    EXPECT_EQ(alms[0]->get_children(BCM_SYMBOL("LUT")).size(), 1);
    EXPECT_EQ(alms[1]->get_parent(), lab);
    // An empty hpath attribute counts the same as none.
    EXPECT_FALSE(alms[0]->get_hpath() || alms[1]->get_hpath());
    EXPECT_THAT(get_atoms(*alms[1]), ElementsAre(8));

    // A property after the end of an inner configuration is still that one's.
    EXPECT_THAT(get_properties(*lab), IsEmpty());
    EXPECT_EQ(get_properties(*alms[1]), (PROPERTIES{{"late", 1}}));
}

TEST_F(XmlReader, ConvertsEachValueByItsDataType) {
    vrl_xml_read_configs(R"(
        <CONFIG name="c">
          <KVP key="mask" value="-9007199254740993" data_type="TYPE_INT64"/>
          <KVP key="delay" value="-12ps" data_type="TYPE_INT32"/>
          <kvp key="two" value="2" data_type="TYPE_BOOL"/>
          <KVP key="zero" value="0" data_type="TYPE_BOOL"/>
          <KVP key="word" value="true" data_type="TYPE_BOOL"/>
          <KVP key="mode" value="a&amp;b &#xB5;s &#x10400;" data_type="TYPE_SYMBOL"/>
          <KVP key="empty" value="" data_type="TYPE_SYMBOL"/>
          <KVP key="missing" data_type="TYPE_INT64"/>
        </CONFIG>)");

    // The mask is -(2^53 + 1), which a double cannot represent, so a detour through floating point
    // would show. Numbers end at the first character that is no digit, so "-12ps" is -12. A
    // boolean is true for a non-zero number, which makes the word "true" false. Symbols are held
    // as UTF-8, and a missing value reads as 0.
    const PROPERTIES expected = {
        {"mask", int64_t{-9007199254740993}},
        {"delay", -12},
        {"two", true},
        {"zero", false},
        {"word", false},
        {"mode", BCM_SYMBOL("a&b \xC2\xB5s \xF0\x90\x90\x80")},
        {"empty", BCM_SYMBOL()},
        {"missing", int64_t{0}},
    };
    ASSERT_TRUE(find("c"));
    EXPECT_EQ(get_properties(*find("c")), expected);
}

TEST_F(XmlReader, RefusesMalformedTextWithoutAddingAnyOfIt) {
    const std::string texts[] = {
        "",
        "<CONFIG name='a'><CONFIG>",
        "<CONFIG name='a'/><CONFIG name='b'/>",
        "<CONFIG name='a' name='b'/>",
        "<CONFIG name='\xFF\xFE'/>",
        "<?xml version='1.0' encoding='no-such-encoding'?><CONFIG name='a'/>",
        "<!DOCTYPE CONFIG [",
        to_utf16_bytes(u"<list><CONFIG name='a'/><CONFIG name='b\xD800'/></list>"),
        to_utf16_bytes(u"<CONFIG name='\xD800&amp;'/>"),
        nest_configs(XML_CONTENT_HANDLER::MAX_DEPTH + 1),
    };
    for (const std::string& text : texts) {
        EXPECT_REFUSED(vrl_xml_read_configs(text), StartsWith("XML line ")) << text;
    }
    EXPECT_REFUSED(vrl_xml_read_configs("<CONFIG>\n<KVP>\n</CONFIG>"),
                   testing::AllOf(StartsWith("XML line 3, column "), HasSubstr("KVP")));
    // One of the texts holds a complete CONFIG 'a' ahead of the broken one, and even that must not
    // be stored.
    EXPECT_EQ(m_db.get_name_count(), 0);

    // The greatest allowed depth is still read, while one level more was refused above.
    vrl_xml_read_configs(nest_configs(XML_CONTENT_HANDLER::MAX_DEPTH));
    EXPECT_EQ(m_db.get_name_count(), 1);
}

TEST_F(XmlReader, LoadsNoDtdAndNoEntity) {
    const SCRATCH_FOLDER folder;
    write_file("defaults.dtd", "<!ATTLIST CONFIG name CDATA 'from_dtd'>");
    write_file("entity.xml", "<CONFIG name='from_entity'/>");
    // A file URL needs an absolute path, whereas the two files were written by relative names.
    const std::string here = std::filesystem::current_path();

    vrl_xml_read_configs(fmt::format("<!DOCTYPE CONFIG SYSTEM 'file://{}/defaults.dtd'><CONFIG/>", here));
    EXPECT_REFUSED(
        vrl_xml_read_configs(fmt::format("<!DOCTYPE r [<!ENTITY e SYSTEM 'file://{}/entity.xml'>]><r>&e;</r>", here)),
        HasSubstr("entity 'e'"));
    // An entity defined within the document itself is refused as well, also inside an attribute.
    EXPECT_REFUSED(vrl_xml_read_configs("<!DOCTYPE CONFIG [<!ENTITY e 'x'>]><CONFIG name='&e;'/>"),
                   HasSubstr("entity 'e'"));
    // The name is empty; had the DTD been loaded, its default would have made it 'from_dtd'.
    EXPECT_TRUE(find(""));
    EXPECT_EQ(m_db.get_name_count(), 1);
}

TEST_F(XmlReader, StopsOnWhatItCannotStoreAndThenReadsTheNextDocument) {
    constexpr const char* BAD_ID = "invalid ATOM id. Id was not an unsigned 32-bit decimal number";
    // clang-format off
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"<KVP key='k' data_type='TYPE_BOOL'/>",     "m_current_config != NULL"},
        {"<ATOM id='1'/>",                           "m_current_config != NULL"},
        {"<CONFIG><ATOM/></CONFIG>",                 BAD_ID},
        {"<CONFIG><ATOM id='x1'/></CONFIG>",         BAD_ID},
        {"<CONFIG><ATOM id='-1'/></CONFIG>",         BAD_ID},
        {"<CONFIG><ATOM id='4294967296'/></CONFIG>", BAD_ID},
        {"<CONFIG><KVP key='k' data_type='type_int32'/></CONFIG>",
         "invalid type. Type was not TYPE_INT64/TYPE_INT32/TYPE_BOOL/TYPE_SYMBOL"},
    };
    // clang-format on
    for (const auto& row : CASES) {
        // The last id, 4294967296, is 2^32 and thus one too large. Data types are matched by exact
        // case, although element names are not: type_int32 stops the reader while a kvp element is
        // accepted.
        EXPECT_STOPS(vrl_xml_read_configs(row.first), row.second) << row.first;
    }
    // Reading must work again after all those stops, so none of them may leave a document half
    // open.
    vrl_xml_read_configs("<list><CONFIG name='a'/><CONFIG name='b'/></list>");
    EXPECT_TRUE(find("a") && find("b"));

    vrl_xml_reset();
    EXPECT_STOPS(vrl_xml_read_configs("<CONFIG/>"), "config_db != NULL");
    // The device is needed only for an hpath, and it is asked for before the database: both are
    // missing here, yet the message names the device.
    EXPECT_STOPS(vrl_xml_read_configs("<CONFIG hpath='top'/>"), "device != NULL");
}

// Hands each element that the table lists to a handler of its own, as the reader of a larger document would.
class DISPATCHER : public XML_CONTENT_HANDLER {
public:
    DISPATCHER() : XML_CONTENT_HANDLER(nullptr) {}

    void start_element(const XMLCh* name, const xercesc::Attributes& attributes) override {
        // The table ends at the entry whose element name is null. An element that is not listed,
        // such as chip, creates no handler.
        for (const XML_HANDLER_ENTRY* entry = VRL_XML_HANDLER_TABLE; entry->element_name; ++entry) {
            // Wrapping the name in a view compares the characters; two bare pointers would compare
            // addresses.
            if (std::u16string_view(name) == entry->element_name) {
                // A nested CONFIG replaces the handler of the outer one, which is destroyed while
                // its element is still open. The inner configuration must become a child all the
                // same, so the open configurations cannot live in a single handler.
                m_handler.reset(entry->factory(this));
                EXPECT_TRUE(get_parser() && m_handler->get_parser() == get_parser());
                m_handler->start_element(name, attributes);
            }
        }
    }
    // Goes to the latest handler whatever the element, so a listed element must have started
    // before the first end tag. In the test below, the end of chip reaches the inner CONFIG's
    // handler.
    void end_element(const XMLCh* name) override { m_handler->end_element(name); }
    void character_data(const XMLCh* /*text*/, XMLSize_t /*length*/) override {}

private:
    std::unique_ptr<XML_CONTENT_HANDLER> m_handler;
};

TEST_F(XmlReader, HandlersFromTheTableShareTheirParentsParserAndTheOpenConfigurations) {
    DISPATCHER dispatcher;
    dispatcher.parse("<chip><CONFIG name='outer'><CONFIG config_type='inner'/></CONFIG></chip>");
    dispatcher.end_element(u"CONFIG");  // one too many does no harm

    ASSERT_TRUE(find("outer"));
    EXPECT_EQ(find("outer")->get_children(BCM_SYMBOL("inner")).size(), 1);
    // The parser is there only while parse() runs; the check in start_element found it set.
    EXPECT_EQ(dispatcher.get_parser(), nullptr);
}

}  // namespace
