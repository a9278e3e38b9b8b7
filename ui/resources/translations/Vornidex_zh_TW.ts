<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>無法開啟「%1」：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>「%1」不是一般檔案。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>檔案「%1」有 %2 位元組，超過此類檔案允許的 %3 位元組。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>無法讀取「%1」：%2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>檔案「%1」超過此類檔案允許的 %2 位元組。</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>無法讀取圖片：%1。</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>元素名稱超過了名稱允許的 %1 個字元。</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>元素的屬性超過了一個元素允許的 %1 個。</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>標籤的項目超過了一個標籤允許的 %1 個。</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>標籤的變數和計數器超過了一個標籤允許的 %1 個。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>%1 x %2 像素的圖片超過單張圖片允許的 %3 像素。</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>此標籤的圖片超過單一標籤允許的 %1 像素。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>無法以寫入方式開啟「%1」：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>元素巢狀層次過深。</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>標籤檔案缺少文件類型宣告。</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>未知的實體參照。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>索引鍵「%1」不是有效的 XML 名稱；標籤未儲存。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>%1 x %2 像素的圖片會使此標籤超過單一標籤允許的 %3 像素。</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>標籤檔案將有 %1 位元組，超過標籤檔案允許的 %2 位元組。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>索引鍵「%1」超過索引鍵允許的 %2 個字元；標籤未儲存。</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>定義變數和計數器</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>變數</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>計數器</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>填充字元</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>從印表機讀取</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>EditBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>編輯條碼</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>窄條</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>寬條</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>條碼類型</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>可讀文字</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>條碼資料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平置中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>條碼資料格式無效。引號外只能是變數，不允許其他字元。</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>編輯方框</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>寬度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>線寬(mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>編輯圖片</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>寬度(像素)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>二值化</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>原始圖片</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>轉換後的圖片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>混色</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>圖片尺寸不能超過 %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>編輯直線</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>起點 X(mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>起點 Y(mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>終點 X(mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>終點 Y(mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>線寬 (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>編輯 QR 碼</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>模組寬度</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>錯誤修正等級</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QR 碼資料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平置中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>QR 碼資料格式無效。引號外只能是變數，不允許其他字元。</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>編輯矩形</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>寬度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>編輯文字</translation>
    </message>
    <message>
        <source>Left(mm)</source>
        <translation>左(mm)</translation>
    </message>
    <message>
        <source>Top(mm)</source>
        <translation>上(mm)</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>寬度放大</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>高度放大</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>垂直對齊</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反白</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>文字資料</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平置中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>靠上對齊</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>垂直置中</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>靠下對齊</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>印表機字型</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>系統預設字型</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>文字資料格式無效。引號外只能是變數，不允許其他字元。</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>印表機中的表單</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>標籤設定</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>寬度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>列印速度(mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>列印濃度</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>倒置列印</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>時間格式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>開啟標籤</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>標籤另存新檔</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>讀取印表機中的表單</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>將目前標籤存入印表機</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>從檔案批次存入標籤到印表機</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移至最上層</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>移至最下層</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>順時針旋轉標籤</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>符合高度</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>水平置中對齊</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>靠上對齊</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>垂直置中對齊</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>靠下對齊</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>在標籤中水平置中</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>在標籤中垂直置中</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>水平等間距分佈</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>垂直等間距分佈</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>測試列印</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>表單列印</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>標籤設定</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>定義變數</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>連接埠設定</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>啟用列印記錄儲存</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>停用列印記錄儲存</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>讀取印表機列印記錄</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>清除印表機列印記錄</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>跟隨系統語言</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>顯示除錯視窗</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪製</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>佈局</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>格式不相容，已忽略其中的變數。</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>測試列印失敗</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>存入表單時出錯，已中止。</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>已存入：%1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>未存入：%1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>查詢記錄失敗</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>沒有記錄</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>清除記錄成功</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>清除記錄失敗</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>表單 %1 的部分行無法讀取</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>是否儲存對標籤的變更？</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>「%1」中省略的內容：</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>未複製這些項目。%1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>選擇表單</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>輸入變數</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>從 Excel 載入變數</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>選擇 Excel 檔案</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>套數</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The program starts with its default settings and does not save them.</source>
        <translation>程式以預設設定啟動，且不會儲存設定。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亞語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>愛沙尼亞語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麥語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛維尼亞語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭語</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>條碼</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>表格</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>選擇目前表單</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>圖片「%1」為 %2 x %3 像素，圖片最多 %4 像素。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>圖片「%1」為 %2 x %3 像素，圖片每邊最多 %4 像素。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>無法讀取圖片「%1」：%2。</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>選擇連接埠</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自動選擇</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>設定與診斷</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>列印與設定</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>設定時鐘</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>讀取時鐘</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>重設印表機</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>表單清單</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新失敗</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>設定未儲存。</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>除錯視窗</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>下載標籤指令</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>列印標籤指令</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>下載標籤</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>列印標籤</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>將表單存入印表機</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>存入名稱</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>現有表單</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存入</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要取代？</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>取代檔案</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>表單名稱被拒絕</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>印表機的回覆超過 %1 位元組</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>查詢記憶體資訊失敗</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>空間不足，無法存入表單</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>傳送到印表機成功</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>傳送到印表機失敗</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在傳送...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>正在查詢...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>查詢表單內容失敗</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>查詢表單內容成功</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 不是印表機裝置</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>開啟連接埠失敗</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>版本過低</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>未收到資料</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>開啟連接埠成功</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>印表機沒有狀態回報</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>正在關閉...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>標籤尺寸超出可列印區域</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>請按取消並修改標籤尺寸，使其不超出可列印區域</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>標籤尺寸</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>可列印尺寸</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>標籤尺寸超出範圍，使用者已取消</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>正在檢查印表機連線...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>印表機已連線</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>印表機無回應</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>檢查連線失敗</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>查詢目前表單失敗</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>查詢目前表單成功</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>查詢變數成功</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>查詢變數失敗</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>查詢表單資訊失敗</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>查詢表單資訊成功</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>查詢記憶體資訊成功</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>查詢時間資訊失敗</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>查詢時間資訊成功</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>印表機回報的列印記錄有 %n 位元組；最多只能讀取 %1 位元組。</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>查詢列印記錄失敗</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>查詢列印記錄成功</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>正在清除...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>清除列印記錄成功</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>清除列印記錄失敗</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 不存在（印表機是否已連接？）</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>與印表機的連線已中斷</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>寫入 %1 失敗：%2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>試算表「%1」過大：最多只能列印 %2 列、%3 欄。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>試算表「%1」超過 %2 MB。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>試算表「%1」的第 %2 行含有零位元組。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>試算表「%1」第 %2 行開始的引號始終沒有閉合。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>無法開啟試算表「%1」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>「%1」既不是 .xls 檔案，也不是 .csv 檔案。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>活頁簿「%1」受密碼保護。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>活頁簿「%1」中沒有工作表。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>無法讀取活頁簿「%1」：檔案已損毀或不是 Excel 97-2003 活頁簿。</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>圖片已損毀</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>掃描次數超過 JPEG 圖片允許的 %1 次</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>不是 BMP、PNG、JPEG、PBM、PGM、PPM、TGA、WBMP 或 WebP 格式的圖片</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>圖片為 %1 x %2 像素，圖片每邊最多 %3 像素，總共最多 %4 像素</translation>
    </message>
</context>
</TS>
