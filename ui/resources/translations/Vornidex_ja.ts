<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>ファイル「%1」は %2 バイトで、このようなファイルの上限 %3 バイトを超えています。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>ファイル「%1」は、このようなファイルの上限 %2 バイトを超えています。</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>画像を読み込めません: %1。</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>要素名が名前の上限 %1 文字を超えています。</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>要素の属性が 1 つの要素の上限 %1 個を超えています。</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>ラベルのアイテムが 1 つのラベルの上限 %1 個を超えています。</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>ラベルの変数とカウンターが 1 つのラベルの上限 %1 個を超えています。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>%1 x %2 ピクセルの画像は、1 つの画像の上限 %3 ピクセルを超えています。</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>このラベルの画像は、1 つのラベルの上限 %1 ピクセルを超えています。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>「%1」を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>要素の入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>ラベルファイルに文書型宣言がありません。</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>不明な実体参照です。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>キー「%1」は有効な XML 名ではありません。ラベルは保存されませんでした。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>%1 x %2 ピクセルの画像を使うと、このラベルは 1 つのラベルの上限 %3 ピクセルを超えます。</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>ラベルファイルは %1 バイトになり、ラベルファイルの上限 %2 バイトを超えます。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>キー「%1」はキーの上限 %2 文字を超えています。ラベルは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>変数とカウンターの定義</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>カウンター</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>揃え</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>埋め文字</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>プリンターから取得</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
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
        <translation>バーコードの編集</translation>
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
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平方向の配置</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>ナローバー幅</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>ワイドバー幅</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>バーコードの種類</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>可読文字</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>バーコードデータ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Barcode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>バーコードデータの形式が正しくありません。引用符の外には変数だけを書くことができ、その他の文字は使用できません。</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>ボックスの編集</translation>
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
        <translation>幅(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>線の太さ(mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>幅(ピクセル)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>高さ(ピクセル)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>二値化</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>変換後の画像</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>画像サイズの上限は %1x%2 です</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>線の編集</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>始点 X(mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>始点 Y(mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>終点 X(mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>終点 Y(mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>線の太さ (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>EditQRCodeDialog</name>
    <message>
        <source>Edit QRCode</source>
        <translation>QRコードの編集</translation>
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
        <translation>水平方向の配置</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>モジュール幅</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>誤り訂正レベル</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>QRコードデータ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>QRコードデータの形式が正しくありません。引用符の外には変数だけを書くことができ、その他の文字は使用できません。</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>四角形の編集</translation>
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
        <translation>幅(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>EditTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>テキストの編集</translation>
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
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>横倍率</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>縦倍率</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平方向の配置</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>垂直方向の配置</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>白黒反転</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>テキストデータ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>プリンターフォント</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>システム既定のフォント</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>テキストデータの形式が正しくありません。引用符の外には変数だけを書くことができ、その他の文字は使用できません。</translation>
    </message>
</context>
<context>
    <name>FormsInPrinterDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>プリンター内のフォーム</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>ラベル設定</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>幅(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高さ(mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>印刷速度(mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>印字濃度</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>上下反転印刷</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>日付形式</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>時刻形式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Label</source>
        <translation>新しいラベル</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>ラベルを開く</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>ラベルに名前を付けて保存</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>プリンター内のフォームを取得</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>現在のラベルをプリンターに登録</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>複数のラベルファイルをプリンターに登録</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>ラベルを時計回りに回転</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>高さに合わせる</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>ラベルの左右中央に配置</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>ラベルの上下中央に配置</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>左右に等間隔で配置</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>上下に等間隔で配置</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>テスト印刷</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>フォーム印刷</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>ラベル設定</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>変数の定義</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>ポート設定</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>印刷履歴の保存を有効にする</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>印刷履歴の保存を無効にする</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>プリンターの印刷履歴を読み取る</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>プリンターの印刷履歴を消去</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>システムの言語に従う</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>デバッグウィンドウを表示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Vornidex</source>
        <translation>Vornidex</translation>
    </message>
    <message>
        <source>information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Incompatible format. The variable has been ignored.</source>
        <translation>形式に互換性がありません。変数は無視されました。</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>テスト印刷に失敗しました</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>最初のエラーでフォームの登録を中断しました。</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>登録済み: %1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>未登録: %1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>履歴の取得に失敗しました</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>履歴はありません</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>履歴を消去しました</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>履歴の消去に失敗しました</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>フォーム %1 の一部の行を読み取れませんでした</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>ラベルの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>「%1」から除外された項目:</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>項目はコピーされませんでした。%1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>フォームを選択</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>変数を入力</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>Excel から変数を読み込む</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel ファイルを選択</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>セット数</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>部数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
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
        <translation>プログラムは既定の設定で起動し、設定を保存しません。</translation>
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
        <translation>中国語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ブルガリア語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>エストニア語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>ルーマニア語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>スロバキア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Rect</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>表</translation>
    </message>
</context>
<context>
    <name>SelectActiveFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>使用中のフォームを選択</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>画像「%1」は %2 x %3 ピクセルです。画像は最大 %4 ピクセルまでです。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>画像「%1」は %2 x %3 ピクセルです。画像の一辺は最大 %4 ピクセルまでです。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>画像「%1」を読み込めません: %2。</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>ポートの選択</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自動選択</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>設定と診断</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>印刷と設定</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>時計を設定</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>時計を取得</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>プリンターをリセット</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>フォーム一覧</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Update Success</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>更新に失敗しました</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>設定は保存されません。</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>デバッグウィンドウ</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>ラベルのダウンロードコマンド</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>ラベルの印刷コマンド</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>ラベルをダウンロード</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>ラベルを印刷</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>フォームをプリンターに登録</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>登録名</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>既存のフォーム</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>登録</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>ファイルの置き換え</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>フォーム名は使用できません</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>プリンターの応答が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>メモリ情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>フォームを登録する空き容量が足りません</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>プリンターへの送信に成功しました</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>プリンターへの送信に失敗しました</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>問い合わせ中...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>フォーム内容の取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>フォーム内容を取得しました</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 はプリンターデバイスではありません</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>ポートを開けませんでした</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>バージョンが古すぎます</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>データを受信できませんでした</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>ポートを開きました</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>プリンターからステータス通知がありません</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>閉じています...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>閉じました</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>プリンターの印刷履歴は %n バイトです。読み取れるのは最大 %1 バイトです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>印刷履歴の取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>印刷履歴を取得しました</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>消去中...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>印刷履歴を消去しました</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>印刷履歴の消去に失敗しました</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>ラベルサイズが印刷可能範囲を超えています</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>[キャンセル] を押し、印刷可能範囲を超えないようにラベルサイズを変更してください</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>印刷可能サイズ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>ラベルサイズが範囲外のため、ユーザーがキャンセルしました</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>プリンターの接続を確認しています...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>プリンターに接続しました</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>プリンターが応答しません</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>接続の確認に失敗しました</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>使用中のフォームの取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>使用中のフォームを取得しました</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>変数を取得しました</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>変数の取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>フォーム情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>フォーム情報を取得しました</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>メモリ情報を取得しました</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>時刻情報の取得に失敗しました</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>時刻情報を取得しました</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 が存在しません（プリンターは接続されていますか？）</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>プリンターとの接続が切れました</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>%1 への書き込みに失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>スプレッドシート「%1」が大きすぎます。印刷できるのは最大 %2 行、%3 列です。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>スプレッドシート「%1」が %2 MB を超えています。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>スプレッドシート「%1」の %2 行目に NUL バイトがあります。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>スプレッドシート「%1」の %2 行目で開いた引用符が閉じられていません。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>スプレッドシート「%1」を開けません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>「%1」は .xls ファイルでも .csv ファイルでもありません。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>ブック「%1」はパスワードで保護されています。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>ブック「%1」にワークシートがありません。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>ブック「%1」を読み込めません: 破損しているか、Excel 97-2003 ブックではありません。</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>画像が破損しています</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>JPEG 画像に許されるスキャン数 %1 を超えています</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>BMP、PNG、JPEG、PBM、PGM、PPM、TGA、WBMP、WebP のいずれの形式の画像でもありません</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>%1 x %2 ピクセルです。画像は一辺最大 %3 ピクセル、全体で最大 %4 ピクセルまでです</translation>
    </message>
</context>
</TS>
