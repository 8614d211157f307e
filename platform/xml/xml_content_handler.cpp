/*
 * Parses XML text held in memory and feeds its events to a content handler, with failures reported
 * as user errors. Each text is parsed twice by the same parser: first into a checker that builds
 * nothing, then into the real handler. A handler therefore sees no event of a document that is
 * malformed, too deeply nested or holds attribute values that UTF-8 cannot express.
 */
#include "platform/xml/xml_content_handler.h"

#include <memory>

#include <fmt/format.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/TransService.hpp>

#include "platform/runtime/msg_error.h"

namespace {

using xercesc::XMLUni;

constexpr char16_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char16_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char16_t LAST_LOW_SURROGATE = 0xDFFF;

struct XERCES_LIBRARY {
    XERCES_LIBRARY() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XERCES_LIBRARY() { xercesc::XMLPlatformUtils::Terminate(); }
};

[[noreturn]] void refuse(XMLFileLoc line, XMLFileLoc column, std::string_view complaint) {
    throw MSG_USER_ERROR(fmt::format("XML line {}, column {}: {}", line, column, complaint));
}

// The parser's messages quote the faulty text, which need not be valid Unicode.
std::string to_printable(std::u16string_view message) {
    std::string text;
    for (const char16_t c : message) {
        // Works on UTF-16 units, so a character stored as a surrogate pair becomes two question
        // marks.
        text += c >= u' ' && c <= u'~' ? static_cast<char>(c) : '?';
    }
    return text;
}

bool has_unpaired_surrogate(std::u16string_view text) {
    bool after_high = false;
    for (const char16_t c : text) {
        const bool is_low = c >= FIRST_LOW_SURROGATE && c <= LAST_LOW_SURROGATE;
        // A low surrogate must follow a high one and nothing else may. D83D DE00 passes; DE00
        // alone fails here, as does D83D followed by a letter.
        if (is_low != after_high) {
            return true;
        }
        after_high = c >= FIRST_HIGH_SURROGATE && c < FIRST_LOW_SURROGATE;
    }
    // A high surrogate at the very end has no partner left to come.
    return after_high;
}

// Goes through a document only to find fault with it.
class DOCUMENT_CHECKER : public xercesc::DefaultHandler {
public:
    void setDocumentLocator(const xercesc::Locator* locator) override { m_locator = locator; }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attributes) override {
        // Counted before the comparison, so exactly MAX_DEPTH open elements are still accepted.
        if (++m_depth > XML_CONTENT_HANDLER::MAX_DEPTH) {
            refuse_here(fmt::format("elements are nested more than {} deep", XML_CONTENT_HANDLER::MAX_DEPTH));
        }
        // The parser overlooks one before the closing quote or a reference, and it has no form in UTF-8.
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            if (has_unpaired_surrogate(attributes.getValue(i))) {
                refuse_here("an attribute's value holds an unpaired surrogate");
            }
        }
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { --m_depth; }

private:
    [[noreturn]] void refuse_here(std::string_view complaint) const {
        // Relies on the parser setting the locator before the first element, as SAX parsers do.
        refuse(m_locator->getLineNumber(), m_locator->getColumnNumber(), complaint);
    }

    const xercesc::Locator* m_locator = nullptr;
    int m_depth = 0;
};

std::unique_ptr<xercesc::SAX2XMLReader> create_parser() {
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    // This scanner has no code for DTDs, schemas or declared entities.
    parser->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    // Without namespace processing names stay as written, prefix included, and get_attribute_value
    // looks them up in that form.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    return parser;
}

void run_parser(xercesc::SAX2XMLReader& parser, xercesc::DefaultHandler& handler, std::string_view text) {
    parser.setContentHandler(&handler);
    // DefaultHandler throws a SAXParseException on a fatal error, which is how malformed text
    // reaches the catch below.
    parser.setErrorHandler(&handler);
    try {
        // The source reads the caller's bytes in place, so the text must stay unchanged during the
        // parse.
        parser.parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "text"));
    } catch (const xercesc::SAXParseException& error) {
        refuse(error.getLineNumber(), error.getColumnNumber(), to_printable(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        throw MSG_USER_ERROR("XML: " + to_printable(error.getMessage()));
    }
}

struct PARSER_DETACHER {
    void operator()(XML_CONTENT_HANDLER* handler) const { handler->set_parser(nullptr); }
};

}  // namespace

XML_CONTENT_HANDLER::XML_CONTENT_HANDLER(XML_CONTENT_HANDLER* parent) : m_parent(parent) {
    // Set up by the first handler to be constructed and kept until the process exits, so the
    // library is ready before any parse begins.
    static const XERCES_LIBRARY library;
}

void XML_CONTENT_HANDLER::parse(std::string_view text) {
    DOCUMENT_CHECKER checker;
    const std::unique_ptr<xercesc::SAX2XMLReader> parser = create_parser();
    run_parser(*parser, checker, text);

    set_parser(parser.get());
    // Owns nothing: its deleter only clears the handler's parser, on an exception too. Declared
    // after the parser, it runs before the parser is destroyed, so the handler is not left with a
    // dangling pointer.
    const std::unique_ptr<XML_CONTENT_HANDLER, PARSER_DETACHER> detach_on_leaving(this);
    run_parser(*parser, *this, text);
}

XML_BUFFER XML_CONTENT_HANDLER::get_attribute_value(const xercesc::Attributes& attributes, const XMLCh* name) {
    const XMLCh* value = attributes.getValue(name);
    // An absent attribute gives an empty buffer, not an error.
    if (!value) {
        return {};
    }
    const xercesc::TranscodeToStr utf8(value, "UTF-8");
    return {reinterpret_cast<const char*>(utf8.str()), utf8.length()};
}
