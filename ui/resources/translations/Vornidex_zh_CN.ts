<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DSFileReadUtils</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>“%1”不是普通文件。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has %2 bytes, more than the %3 bytes such a file may have.</source>
        <translation>文件“%1”有 %2 字节，超过了此类文件允许的 %3 字节。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has more than the %2 bytes such a file may have.</source>
        <translation>文件“%1”超过了此类文件允许的 %2 字节。</translation>
    </message>
</context>
<context>
    <name>DSPageGraphicsItemUtils</name>
    <message>
        <source>A picture cannot be read: %1.</source>
        <translation>无法读取图片：%1。</translation>
    </message>
    <message>
        <source>An element name is longer than the %1 characters a name may have.</source>
        <translation>元素名称超过了名称允许的 %1 个字符。</translation>
    </message>
    <message>
        <source>An element has more than the %1 attributes an element may have.</source>
        <translation>元素的属性超过了一个元素允许的 %1 个。</translation>
    </message>
    <message>
        <source>The label has more than the %1 items a label may have.</source>
        <translation>标签的项目超过了一个标签允许的 %1 个。</translation>
    </message>
    <message>
        <source>The label has more than the %1 variables and counters a label may have.</source>
        <translation>标签的变量和计数器超过了一个标签允许的 %1 个。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than the %3 pixels one picture may have.</source>
        <translation>%1 x %2 像素的图片超过了单张图片允许的 %3 像素。</translation>
    </message>
    <message>
        <source>The pictures of this label have more than the %1 pixels one label may have.</source>
        <translation>此标签的图片超过了单个标签允许的 %1 像素。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot; for writing: %2</source>
        <translation>无法以写入方式打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Elements are nested too deeply.</source>
        <translation>元素嵌套过深。</translation>
    </message>
    <message>
        <source>A label file has no document type declaration.</source>
        <translation>标签文件缺少文档类型声明。</translation>
    </message>
    <message>
        <source>Unknown entity reference.</source>
        <translation>未知的实体引用。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not a valid XML name; the label was not saved.</source>
        <translation>键“%1”不是有效的 XML 名称；标签未保存。</translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels would give this label more than the %3 pixels one label may have.</source>
        <translation>%1 x %2 像素的图片会使此标签超过单个标签允许的 %3 像素。</translation>
    </message>
    <message>
        <source>The label file would have %1 bytes, more than the %2 bytes a label file may have.</source>
        <translation>标签文件将有 %1 字节，超过了标签文件允许的 %2 字节。</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is longer than the %2 characters a key may have; the label was not saved.</source>
        <translation>键“%1”超过了键允许的 %2 个字符；标签未保存。</translation>
    </message>
</context>
<context>
    <name>DefineVariablesDialog</name>
    <message>
        <source>Define Variables and Counters</source>
        <translation>定义变量和计数器</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Fill char</source>
        <translation>填充字符</translation>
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
        <translation>新建</translation>
    </message>
    <message>
        <source>From Printer</source>
        <translation>从打印机读取</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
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
        <translation>编辑条码</translation>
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
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Narrow bar</source>
        <translation>窄条</translation>
    </message>
    <message>
        <source>Wide bar</source>
        <translation>宽条</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>HR Text</source>
        <translation>可读文字</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Barcode Data</source>
        <translation>条码数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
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
        <translation>条码数据格式无效。引号外只能是变量，不允许其他字符。</translation>
    </message>
</context>
<context>
    <name>EditBoxDialog</name>
    <message>
        <source>Edit Box</source>
        <translation>编辑方框</translation>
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
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Thickness(mm)</source>
        <translation>线宽(mm)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EditImageDialog</name>
    <message>
        <source>Edit Image</source>
        <translation>编辑图片</translation>
    </message>
    <message>
        <source>Width(Pixel)</source>
        <translation>宽度(像素)</translation>
    </message>
    <message>
        <source>Height(Pixel)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>二值化</translation>
    </message>
    <message>
        <source>Original Image</source>
        <translation>原始图片</translation>
    </message>
    <message>
        <source>Converted Image</source>
        <translation>转换后的图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Thresholding</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Image size can&apos;t exceed %1x%2</source>
        <translation>图片尺寸不能超过 %1x%2</translation>
    </message>
</context>
<context>
    <name>EditLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>编辑直线</translation>
    </message>
    <message>
        <source>Start X(mm)</source>
        <translation>起点 X(mm)</translation>
    </message>
    <message>
        <source>Start Y(mm)</source>
        <translation>起点 Y(mm)</translation>
    </message>
    <message>
        <source>End X(mm)</source>
        <translation>终点 X(mm)</translation>
    </message>
    <message>
        <source>End Y(mm)</source>
        <translation>终点 Y(mm)</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>线宽 (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>编辑二维码</translation>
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
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Unit Width</source>
        <translation>单元宽度</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>纠错级别</translation>
    </message>
    <message>
        <source>QRCode Data</source>
        <translation>二维码数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>QRCode data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>二维码数据格式无效。引号外只能是变量，不允许其他字符。</translation>
    </message>
</context>
<context>
    <name>EditRectDialog</name>
    <message>
        <source>Edit Rect</source>
        <translation>编辑矩形</translation>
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
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>编辑文本</translation>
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
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Width Enlargement</source>
        <translation>宽度放大</translation>
    </message>
    <message>
        <source>Height Enlargement</source>
        <translation>高度放大</translation>
    </message>
    <message>
        <source>Horizontal Alignment</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Vertical Alignment</source>
        <translation>垂直对齐</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反白</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Text Data</source>
        <translation>文本数据</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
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
        <translation>打印机字体</translation>
    </message>
    <message>
        <source>System Default Font</source>
        <translation>系统默认字体</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Text data format invalid. You can only have variables outside quotes and no other characters are allowed.</source>
        <translation>文本数据格式无效。引号外只能是变量，不允许其他字符。</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Forms In Printer</source>
        <translation>打印机中的表单</translation>
    </message>
</context>
<context>
    <name>LabelSetupDialog</name>
    <message>
        <source>LabelSetup</source>
        <translation>标签设置</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>PrintSpeed(mm/s)</source>
        <translation>打印速度(mm/s)</translation>
    </message>
    <message>
        <source>PrintDensity</source>
        <translation>打印浓度</translation>
    </message>
    <message>
        <source>UpsideDownPrint</source>
        <translation>倒置打印</translation>
    </message>
    <message>
        <source>DateFormat</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>TimeFormat</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>新建标签</translation>
    </message>
    <message>
        <source>Open Label</source>
        <translation>打开标签</translation>
    </message>
    <message>
        <source>Save as Label</source>
        <translation>标签另存为</translation>
    </message>
    <message>
        <source>Retrieve Forms in Printer</source>
        <translation>读取打印机中的表单</translation>
    </message>
    <message>
        <source>Store Current Label To Printer</source>
        <translation>将当前标签存入打印机</translation>
    </message>
    <message>
        <source>Store Multi Label From Files To Printer</source>
        <translation>从文件批量存入标签到打印机</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Rotate Label Clockwise</source>
        <translation>顺时针旋转标签</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom To Width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Zoom To Height</source>
        <translation>适合高度</translation>
    </message>
    <message>
        <source>Zoom To Rect</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom To Origin</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>QRCode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Horizontal Center</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Vertical Center</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Layout Horizontal Center</source>
        <translation>在标签中水平居中</translation>
    </message>
    <message>
        <source>Layout Vertical Center</source>
        <translation>在标签中垂直居中</translation>
    </message>
    <message>
        <source>Distribute Horizontal Spacing</source>
        <translation>水平等间距分布</translation>
    </message>
    <message>
        <source>Distribute Vertical Spacing</source>
        <translation>垂直等间距分布</translation>
    </message>
    <message>
        <source>Test Print</source>
        <translation>测试打印</translation>
    </message>
    <message>
        <source>Form Print</source>
        <translation>表单打印</translation>
    </message>
    <message>
        <source>Label Setup</source>
        <translation>标签设置</translation>
    </message>
    <message>
        <source>Define Variables</source>
        <translation>定义变量</translation>
    </message>
    <message>
        <source>Port Settings</source>
        <translation>端口设置</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Enable Print Record Save</source>
        <translation>启用打印记录保存</translation>
    </message>
    <message>
        <source>Disable Print Record Save</source>
        <translation>禁用打印记录保存</translation>
    </message>
    <message>
        <source>Read Printer Print Record</source>
        <translation>读取打印机打印记录</translation>
    </message>
    <message>
        <source>Clear Printer Print Record</source>
        <translation>清除打印机打印记录</translation>
    </message>
    <message>
        <source>Follow System Language</source>
        <translation>跟随系统语言</translation>
    </message>
    <message>
        <source>Show Debug Window</source>
        <translation>显示调试窗口</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>格式不兼容，已忽略其中的变量。</translation>
    </message>
    <message>
        <source>Test Print Failed</source>
        <translation>测试打印失败</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Storing the forms stopped at the first failure.</source>
        <translation>存储表单时出错，已中止。</translation>
    </message>
    <message>
        <source>Stored: %1</source>
        <translation>已存储：%1</translation>
    </message>
    <message>
        <source>Not stored: %1</source>
        <translation>未存储：%1</translation>
    </message>
    <message>
        <source>Query Record Failed</source>
        <translation>查询记录失败</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>没有记录</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Clear Record Succeed</source>
        <translation>清除记录成功</translation>
    </message>
    <message>
        <source>Clear Record Failed</source>
        <translation>清除记录失败</translation>
    </message>
    <message>
        <source>Some lines of form %1 could not be read</source>
        <translation>表单 %1 的部分行无法读取</translation>
    </message>
    <message>
        <source>Save changes to the label?</source>
        <translation>是否保存对标签的更改？</translation>
    </message>
    <message>
        <source>Left out of &quot;%1&quot;:</source>
        <translation>“%1”中省略的内容：</translation>
    </message>
    <message>
        <source>The items were not copied. %1</source>
        <translation>未复制这些项目。%1</translation>
    </message>
</context>
<context>
    <name>PrintFormDialog</name>
    <message>
        <source>Select Form</source>
        <translation>选择表单</translation>
    </message>
    <message>
        <source>Input Variables</source>
        <translation>输入变量</translation>
    </message>
    <message>
        <source>Load Variables From Excel</source>
        <translation>从 Excel 加载变量</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>选择 Excel 文件</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>套数</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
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
        <translation>程序以默认设置启动，且不会保存设置。</translation>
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
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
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
        <translation>二维码</translation>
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
        <translation>选择</translation>
    </message>
    <message>
        <source>Select Active Form</source>
        <translation>选择当前表单</translation>
    </message>
</context>
<context>
    <name>SelectImageUtils</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels.</source>
        <translation>图片“%1”为 %2 x %3 像素，图片最多 %4 像素。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels; a picture may have at most %4 pixels a side.</source>
        <translation>图片“%1”为 %2 x %3 像素，图片每边最多 %4 像素。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取图片“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>SelectPortDialog</name>
    <message>
        <source>Select Port</source>
        <translation>选择端口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Auto Select</source>
        <translation>自动选择</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings and Diagnostic</source>
        <translation>设置和诊断</translation>
    </message>
    <message>
        <source>Print And Set</source>
        <translation>打印与设置</translation>
    </message>
    <message>
        <source>Set Clock</source>
        <translation>设置时钟</translation>
    </message>
    <message>
        <source>Get Clock</source>
        <translation>读取时钟</translation>
    </message>
    <message>
        <source>Reset Printer</source>
        <translation>复位打印机</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Froms List</source>
        <translation>表单列表</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>更新失败</translation>
    </message>
</context>
<context>
    <name>SettingsUtils</name>
    <message>
        <source>The settings are not saved.</source>
        <translation>设置未保存。</translation>
    </message>
</context>
<context>
    <name>ShowCmdDialog</name>
    <message>
        <source>Debug Window</source>
        <translation>调试窗口</translation>
    </message>
    <message>
        <source>Download Label Cmd</source>
        <translation>下载标签指令</translation>
    </message>
    <message>
        <source>Print Label Cmd</source>
        <translation>打印标签指令</translation>
    </message>
    <message>
        <source>Download Label</source>
        <translation>下载标签</translation>
    </message>
    <message>
        <source>Print Label</source>
        <translation>打印标签</translation>
    </message>
</context>
<context>
    <name>StoreCurrentLabelDialog</name>
    <message>
        <source>Store Form To Printer</source>
        <translation>将表单存入打印机</translation>
    </message>
    <message>
        <source>Store as</source>
        <translation>存储为</translation>
    </message>
    <message>
        <source>Existing Forms</source>
        <translation>已有表单</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要替换？</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>替换文件</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <source>Form name refused</source>
        <translation>表单名称被拒绝</translation>
    </message>
    <message>
        <source>the printer&apos;s reply is longer than %1 bytes</source>
        <translation>打印机的回复超过 %1 字节</translation>
    </message>
    <message>
        <source>Query Memory Information Failed</source>
        <translation>查询内存信息失败</translation>
    </message>
    <message>
        <source>No enough space to save form</source>
        <translation>空间不足，无法存储表单</translation>
    </message>
    <message>
        <source>Send To Printer Success</source>
        <translation>发送到打印机成功</translation>
    </message>
    <message>
        <source>Send To Printer Failed</source>
        <translation>发送到打印机失败</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>正在查询...</translation>
    </message>
    <message>
        <source>Query Form Content Failed</source>
        <translation>查询表单内容失败</translation>
    </message>
    <message>
        <source>Query Form Content Success</source>
        <translation>查询表单内容成功</translation>
    </message>
    <message>
        <source>%1 is not a printer device</source>
        <translation>%1 不是打印机设备</translation>
    </message>
    <message>
        <source>Open Port Failed</source>
        <translation>打开端口失败</translation>
    </message>
    <message>
        <source>Version Low</source>
        <translation>版本过低</translation>
    </message>
    <message>
        <source>Data Not Received</source>
        <translation>未收到数据</translation>
    </message>
    <message>
        <source>Open Port Succeed</source>
        <translation>打开端口成功</translation>
    </message>
    <message>
        <source>No Status Reports From Printer</source>
        <translation>打印机没有状态回报</translation>
    </message>
    <message>
        <source>Closing...</source>
        <translation>正在关闭...</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Label size exceed the printable area</source>
        <translation>标签尺寸超出可打印区域</translation>
    </message>
    <message>
        <source>Please press cancel and modify the label size so that it does not exceed the printable area</source>
        <translation>请按取消并修改标签尺寸，使其不超出可打印区域</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>标签尺寸</translation>
    </message>
    <message>
        <source>Printable Size</source>
        <translation>可打印尺寸</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>User canceled because label size over range</source>
        <translation>标签尺寸超出范围，用户已取消</translation>
    </message>
    <message>
        <source>Check Printer Connection...</source>
        <translation>正在检查打印机连接...</translation>
    </message>
    <message>
        <source>Printer Connected</source>
        <translation>打印机已连接</translation>
    </message>
    <message>
        <source>Printer Not Responsed</source>
        <translation>打印机无响应</translation>
    </message>
    <message>
        <source>CheckConnection Failed</source>
        <translation>检查连接失败</translation>
    </message>
    <message>
        <source>Query Active Form Failed</source>
        <translation>查询当前表单失败</translation>
    </message>
    <message>
        <source>Query Active Form Success</source>
        <translation>查询当前表单成功</translation>
    </message>
    <message>
        <source>Query Variables Success</source>
        <translation>查询变量成功</translation>
    </message>
    <message>
        <source>Query Variables Failed</source>
        <translation>查询变量失败</translation>
    </message>
    <message>
        <source>Query Form Information Failed</source>
        <translation>查询表单信息失败</translation>
    </message>
    <message>
        <source>Query Form Information Success</source>
        <translation>查询表单信息成功</translation>
    </message>
    <message>
        <source>Query Memory Information Success</source>
        <translation>查询内存信息成功</translation>
    </message>
    <message>
        <source>Query Time Information Failed</source>
        <translation>查询时间信息失败</translation>
    </message>
    <message>
        <source>Query Time Information Success</source>
        <translation>查询时间信息成功</translation>
    </message>
    <message numerus="yes">
        <source>The printer reports a print record of %n bytes; at most %1 bytes can be read.</source>
        <translation>
            <numerusform>打印机报告的打印记录有 %n 字节；最多只能读取 %1 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>Query Print Record Failed</source>
        <translation>查询打印记录失败</translation>
    </message>
    <message>
        <source>Query Print Record Succeed</source>
        <translation>查询打印记录成功</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Clearing...</source>
        <translation>正在清除...</translation>
    </message>
    <message>
        <source>Clear Print Record Succeed</source>
        <translation>清除打印记录成功</translation>
    </message>
    <message>
        <source>Clear Print Record Failed</source>
        <translation>清除打印记录失败</translation>
    </message>
    <message>
        <source>%1 does not exist (is the printer connected?)</source>
        <translation>%1 不存在（打印机是否已连接？）</translation>
    </message>
    <message>
        <source>printer connection lost</source>
        <translation>与打印机的连接已断开</translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>the write to %1 failed: %2</source>
        <translation>写入 %1 失败：%2</translation>
    </message>
</context>
<context>
    <name>XlsUtils</name>
    <message>
        <source>The spreadsheet &quot;%1&quot; is too large: at most %2 rows and %3 columns can be printed.</source>
        <translation>电子表格“%1”过大：最多只能打印 %2 行、%3 列。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; is larger than %2 MB.</source>
        <translation>电子表格“%1”超过 %2 MB。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; holds a zero byte on line %2.</source>
        <translation>电子表格“%1”的第 %2 行含有零字节。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; has a quote opened on line %2 that is never closed.</source>
        <translation>电子表格“%1”第 %2 行开始的引号始终没有闭合。</translation>
    </message>
    <message>
        <source>The spreadsheet &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开电子表格“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither an .xls nor a .csv file.</source>
        <translation>“%1”既不是 .xls 文件，也不是 .csv 文件。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is protected by a password.</source>
        <translation>工作簿“%1”受密码保护。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet.</source>
        <translation>工作簿“%1”中没有工作表。</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; cannot be read: it is damaged or not an Excel 97-2003 workbook.</source>
        <translation>无法读取工作簿“%1”：文件已损坏或不是 Excel 97-2003 工作簿。</translation>
    </message>
</context>
<context>
    <name>DSPictureBytesUtils</name>
    <message>
        <source>it is damaged</source>
        <translation>图片已损坏</translation>
    </message>
    <message>
        <source>it has more than the %1 scans a JPEG picture may have</source>
        <translation>扫描次数超过 JPEG 图片允许的 %1 次</translation>
    </message>
    <message>
        <source>it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format</source>
        <translation>不是 BMP、PNG、JPEG、PBM、PGM、PPM、TGA、WBMP 或 WebP 格式的图片</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all</source>
        <translation>图片为 %1 x %2 像素，图片每边最多 %3 像素，总共最多 %4 像素</translation>
    </message>
</context>
</TS>
