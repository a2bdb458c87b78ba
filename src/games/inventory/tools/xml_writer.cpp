/*
 * Builds an XML document from text typed into a form, keeps a preview file up to date and writes
 * the final file on demand. The setters copy field text into the pieces being edited. AddAttribute
 * and AddContent move a piece into the current node, AddNode moves that node into the list, and
 * document() turns the list and the unfinished node into text. Names must be checked before that,
 * because they enter the markup as typed while values are escaped.
 */
#include "games/inventory/tools/xml_writer.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/inventory/xml.h"
#include "ui/widgets/hex_color.h"

namespace korvanth {
namespace {

using Writer = TEST_XMLWriter;

constexpr std::string_view isEmpty = "can not be emply!";
constexpr std::string_view isRefused = "can not be used as a name here!";

std::string saveFolder() {
    return Application::dataFolder() + "/Data/XML File Save/";
}

std::string previewFolder() {
    return saveFolder() + "Temp/";
}

// The name becomes part of a path, so a backslash or two dots in a row are refused on top of what
// isPlainName refuses. A name like "a..b" fails too.
bool isFileName(std::string_view name) {
    return files::isPlainName(name) && !contains(name, "\\") && !contains(name, "..");
}

// An empty node name passes, because the node may still lack one while it is edited; AddNode tests
// for that itself. An attribute key may occur once in an element, so a second insert into the set
// reports it as bad. Child elements may share a name.
std::optional<std::string> badNameIn(const Writer::Node& node) {
    if (!node.name.empty() && !xml::isName(node.name))
        return node.name;
    for (std::set<std::string> taken; const auto& attribute : node.attributes)
        if (!xml::isName(attribute.key) || !taken.insert(attribute.key).second)
            return attribute.key;
    for (const auto& content : node.contents)
        if (!xml::isName(content.key))
            return content.key;
    return {};
}

std::string textOf(const Writer::Node& node) {
    std::string text = "<" + node.name;
    for (const auto& [key, value] : node.attributes)
        text += fmt::format(" {}=\"{}\"", key, xml::escape(value));
    text += ">\n";
    for (const auto& [key, value] : node.contents)
        text += fmt::format("<{0}>{1}</{0}>\n", key, xml::escape(value));
    return text + fmt::format("</{}>\n", node.name);
}

void clear(std::initializer_list<InputField*> fields) {
    for (InputField* field : fields)
        field->setText({});
}

} // namespace

void Writer::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, fileNameField, rootElementField, nodeNameField, attributeNameField, attributeValueField,
                      contentNameField, contentField, preview, savePath, messageBoxObj, mesBoxTitle, mesBoxText);
    KORVANTH_OPERATIONS(schema, &Writer::SetFileName, &Writer::SetRootElementName, &Writer::SetNodeName,
                        &Writer::SetAttributeName, &Writer::SetAttributeValue, &Writer::SetContentName,
                        &Writer::SetContentValue, &Writer::AddAttribute, &Writer::AddContent, &Writer::AddNode,
                        &Writer::Save, &Writer::ActiveTrigger, &Writer::Quit);
}

// The folders are made before update starts to write previews into them.
void Writer::start() {
    CheckFile();
    showText(preview, "");
}

void Writer::update() {
    // The file name joins the path once both the file name and the root element fields hold text;
    // until then the folder alone is shown.
    showText(savePath, "Save path: " + saveFolder() + (HasError(false) ? "" : fileName_ + ".xml"));
    Preview();
}

void Writer::SetFileName() {
    fileName_ = fileNameField->text();
}

void Writer::SetRootElementName() {
    rootElementName_ = rootElementField->text();
}

void Writer::SetNodeName() {
    currentNode_.name = nodeNameField->text();
}

void Writer::SetAttributeName() {
    currentAttribute_.key = attributeNameField->text();
}

void Writer::SetAttributeValue() {
    currentAttribute_.value = attributeValueField->text();
}

void Writer::SetContentName() {
    currentContent_.key = contentNameField->text();
}

void Writer::SetContentValue() {
    currentContent_.value = contentField->text();
}

void Writer::AddAttribute() {
    // Passing true also demands the attribute's name and value. A duplicate is caught here as
    // well: if the node already has "k" and "k" is typed again, draft() holds it twice and
    // badNameIn returns it.
    if (refuses(true))
        return;
    // The exchange has to leave an empty attribute behind. Otherwise draft() would add the pushed
    // one a second time and report it as a duplicate.
    currentNode_.attributes.push_back(std::exchange(currentAttribute_, {}));
    clear({attributeNameField, attributeValueField});
}

void Writer::AddContent() {
    if (refuses(false))
        return;
    // This needs its own test, because draft() leaves out a content without a name and so refuses
    // finds nothing wrong. An empty value is allowed and gives a child element without text.
    if (currentContent_.key.empty())
        return complain(GetFirstError(false), isEmpty);
    currentNode_.contents.push_back(std::exchange(currentContent_, {}));
    clear({contentNameField, contentField});
}

void Writer::AddNode() {
    if (refuses(false))
        return;
    if (currentNode_.name.empty())
        return complain("Node Name", isEmpty);
    // Pieces still being edited are offered to the node first, since the exchange below hands the
    // node over and leaves an empty one.
    if (!currentAttribute_.IsAllNullOrEmpty())
        AddAttribute();
    if (!currentContent_.IsAllNullOrEmpty())
        AddContent();
    nodes_.push_back(std::exchange(currentNode_, {}));
    clear({nodeNameField, attributeNameField, attributeValueField, contentNameField, contentField});
}

// The document also contains the node still being edited, if it has a name. Nothing is cleared, so
// a later Save writes the earlier nodes again along with the new ones. The tip comes after the
// write, so a write that throws does not announce success.
void Writer::Save() {
    if (refuses(false))
        return;
    files::write(Application::placeOf(saveFolder() + fileName_ + ".xml"), document());
    MessageBox("TIP", "Completed！", true);
}

void Writer::Preview() {
    // While a name is empty or not allowed, the preview is blank and no file is touched.
    if (fileName_.empty() || rootElementName_.empty() || firstBadName())
        return showText(preview, "");
    KeyAndValue wanted{previewFolder() + fileName_ + ".tmp", document()};
    try {
        // This runs every frame, so the file is written only when its path or its text differs
        // from the last one written.
        if (wanted.key != previewed_.key || wanted.value != previewed_.value)
            files::write(Application::placeOf(wanted.key), wanted.value);
    } catch (const std::runtime_error&) {
        // The preview stays as it is, and the next frame tries again.
        return;
    }
    // Set only once the write has succeeded; after a failure the old pair stays, and the
    // comparison above still finds a difference.
    previewed_ = std::move(wanted);
    showText(preview, previewed_.value);
}

void Writer::CheckFile() const {
    files::makeFolders(Application::placeOf(saveFolder() + "Temp"));
}

// Works on a copy, so asking for a draft never changes the node. Pieces without a name are left
// out, or the empty key of an untouched field would be checked as a name.
Writer::Node Writer::draft() const {
    Node node = currentNode_;
    if (!currentAttribute_.key.empty())
        node.attributes.push_back(currentAttribute_);
    if (!currentContent_.key.empty())
        node.contents.push_back(currentContent_);
    return node;
}

// Checks the file, then the root, then the draft. The nodes in nodes_ are not checked again,
// because each passed through refuses before AddNode moved it in.
std::optional<std::string> Writer::firstBadName() const {
    if (!isFileName(fileName_))
        return fileName_;
    if (!xml::isName(rootElementName_))
        return rootElementName_;
    return badNameIn(draft());
}

std::string Writer::document() const {
    std::string body;
    for (const Node& node : nodes_)
        body += textOf(node);
    if (!currentNode_.name.empty())
        body += textOf(draft());
    return fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<{0}>\n{1}</{0}>\n", rootElementName_, body);
}

// Tests only for missing text, not for bad names. The file and root names are read from their
// fields, the attribute from its copied values.
bool Writer::HasError(bool checkAttribute) const {
    return fileNameField->text().empty() || rootElementField->text().empty() ||
           (checkAttribute && (currentAttribute_.key.empty() || currentAttribute_.value.empty()));
}

// The checks shared with HasError come first and in the same order, so refuses names the field
// that failed. The content checks do not depend on the flag: AddContent relies on getting "Content
// Name" when everything before it is filled.
std::string Writer::GetFirstError(bool checkAttribute) const {
    const std::pair<bool, const char*> checks[] = {
        {fileNameField->text().empty(), "File Name"},
        {rootElementField->text().empty(), "Root Element Name"},
        {checkAttribute && currentAttribute_.key.empty(), "Attribute Name"},
        {checkAttribute && currentAttribute_.value.empty(), "Attribute Value"},
        {currentContent_.key.empty(), "Content Name"},
        {currentContent_.value.empty(), "Content Value"}};
    for (const auto& [missing, field] : checks)
        if (missing)
            return field;
    return "\"\"";
}

// Missing text is looked for before bad names, so an empty field is reported by its label and not
// as a refused name.
bool Writer::refuses(bool checkAttribute) {
    if (HasError(checkAttribute))
        complain(GetFirstError(checkAttribute), isEmpty);
    else if (const std::optional<std::string> name = firstBadName())
        complain(*name, isRefused);
    else
        return false;
    return true;
}

void Writer::complain(std::string_view subject, std::string_view complaint) {
    using namespace RichText::HexColor;
    MessageBox("ERROR", fmt::format("{} {}", GetColorText(subject, DarkBlue), complaint), true);
}

void Writer::MessageBox(const std::string& title, const std::string& text, bool shown) {
    // The box needs all three parts; without one of them the message is dropped, but the caller
    // still refuses.
    if (!messageBoxObj || !mesBoxTitle || !mesBoxText)
        return;
    mesBoxTitle->text = title;
    mesBoxText->text = text;
    messageBoxObj->setActive(shown);
}

void Writer::ActiveTrigger(const Ref<Object>& target) {
    target->setActive(!target->active());
}

void Writer::Quit() {
    Application::quit();
}

} // namespace korvanth
