/*
 * Drives the workshop's XML writer, XML viewer and bundle loader through their scenes. For the
 * writer, input fields hold a pending node, the Add calls take parts of it over, and Save writes
 * the document with whatever is still pending. Frames matter too, because the preview is refreshed
 * and written to a temporary file as they run. The viewer and the loader get faulty content before
 * their scene opens.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/inventory/tools/asset_bundle.h"
#include "games/inventory/tools/xml_viewer.h"
#include "games/inventory/tools/xml_writer.h"
#include "games/inventory/workshop_test.h"

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class XmlWriterTest : public WorkshopTest {
protected:
    // Every field starts with a valid value, so a test changes just the one it is about.
    XmlWriterTest() {
        open("XmlWriter");
        fill({{"FileName", "swords"},
              {"RootName", "ItemMes"},
              {"NodeName", "item"},
              {"AttributeName", "ID"},
              {"AttributeValue", "1"},
              {"ContentName", "名称"},
              {"ContentValue", "sword"}});
    }

    static TEST_XMLWriter& writer() { return the<TEST_XMLWriter>(); }
    static std::string folder() { return Application::dataFolder() + "/Data/XML File Save"; }
    static InputField& field(const std::string& name) { return *Object::find(name)->component<InputField>(); }

    static void fill(const std::map<std::string, std::string>& texts) {
        for (const auto& [name, text] : texts)
            field(name).setText(text);
    }
};

TEST_F(XmlWriterTest, SavesAWellFormedDocument) {
    writer().AddNode();
    fill({{"NodeName", "odd"}, {"AttributeName", "a"}, {"AttributeValue", "\"<&>"}});
    // The second node was never added by hand; Save takes it from the fields. It has no content,
    // so that of the first node is not carried over, and the four special characters in its
    // attribute are escaped.
    writer().Save();
    EXPECT_EQ(files::read(folder() + "/swords.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<ItemMes>
<item ID="1">
<名称>sword</名称>
</item>
<odd a="&quot;&lt;&amp;&gt;">
</odd>
</ItemMes>
)");
    // An independent parser has to accept the file as well, so xmllint must be installed. The
    // quotes are needed because the folder name contains spaces.
    EXPECT_EQ(std::system(fmt::format("xmllint --noout '{}/swords.xml'", folder()).c_str()), 0);
}

TEST_F(XmlWriterTest, ABadNameGetsTheErrorBoxAndNothingIsWritten) {
    // The whole tree is compared, so a file that "../up" put outside the save folder would be
    // noticed.
    const std::vector<std::string> filesBefore = files::listTree(Application::persistentFolder());
    const std::pair<const char*, const char*> cases[] = {
        {"FileName", "../up"}, {"FileName", "a\\b"},     {"FileName", "a..b"},  {"RootName", "1st"},
        {"NodeName", "a b"},   {"AttributeName", "a=b"}, {"ContentName", "a×b"}};
    for (const auto& [name, bad] : cases) {
        const std::string good = field(name).text();
        field(name).setText(bad);
        // A frame with changed fields would write the preview, so a bad name must be stopped there
        // as well as in Save.
        runFrames();
        writer().Save();
        EXPECT_EQ(writer().mesBoxTitle->text, "ERROR");
        EXPECT_THAT(writer().mesBoxText->text, HasSubstr(bad));
        // Restoring the value keeps the next case from failing because of this one.
        field(name).setText(good);
    }
    EXPECT_EQ(files::listTree(Application::persistentFolder()), filesBefore);
}

TEST_F(XmlWriterTest, AnAttributeCannotBeGivenTwice) {
    // This takes over ID="1"; the fields then offer a second ID, which Save has to refuse.
    writer().AddAttribute();
    fill({{"AttributeName", "ID"}, {"AttributeValue", "2"}});
    writer().Save();
    EXPECT_EQ(writer().mesBoxTitle->text, "ERROR");
}

TEST_F(XmlWriterTest, ANodeIsAddedWithoutAnAttributeThatHasNoValue) {
    fill({{"AttributeValue", ""}});
    writer().AddNode();
    runFrames();
    EXPECT_EQ(writer().mesBoxText->text, "<color=#0000a0ff>Attribute Value</color> can not be emply!");
    // The message about the missing value does not stop the node from being added; it just has no
    // attribute.
    EXPECT_THAT(writer().preview->text, HasSubstr("<item>\n"));
}

TEST_F(XmlWriterTest, ThePreviewIsWrittenOnlyAfterAChange) {
    const std::string path = folder() + "/Temp/swords.tmp";
    runFrames();
    // The frames before have written the first preview. With the file gone and no field changed,
    // further frames must not bring it back.
    files::remove(path);
    runFrames();
    EXPECT_FALSE(files::exists(path));
    fill({{"ContentValue", "axe"}});
    runFrames();
    EXPECT_THAT(files::read(path), HasSubstr("axe"));
}

TEST_F(WorkshopTest, TheViewerShowsNothingOfAFaultyDocument) {
    overlay("resources/Test_ItemData.xml", R"(<Root><item ID="1"><name>sword</name></item></Root>)");
    open("XmlViewer");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("child elements")));
    // Turning the page must also work when the faulty document has left no items.
    the<TEST_XMLLoader>().Next();
    EXPECT_THAT(the<TEST_XMLLoader>().page->text, IsEmpty());
}

TEST_F(WorkshopTest, AManifestCannotLeadOutOfTheBundlesFolder) {
    // Two of the names climb out of the folder and the third does not exist. All must be reported
    // by name and load nothing.
    for (const char* name : {"..", "../../scenes", "missing"}) {
        overlay("streaming/Assetbundles/Assetbundles/AssetBundleManifest.yaml", fmt::format("shapes: [{}]", name));
        open("Bundles");
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_FALSE(the<TEST_LoadAsset>().assetBundle);
    }
}

} // namespace
} // namespace korvanth
