"""Hand-written tables of the languages of the Middle East, Asia and Africa (see
langs_west.py for what these tables hold)."""

from .postcodes import BLOCK_NUMBERS, HOUSE_NUMBERS

LANGS = {}

LANGS["ar"] = dict(
    prefixes_male="السيد|السيد|الدكتور|المهندس",
    prefixes_female="السيدة|السيدة|الآنسة|الدكتورة",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="شارع|شارع|شارع|طريق|ميدان|حي",
    street_name_formats="شارع {{first_name_male}} {{last_name}}|شارع {{last_name}}|شارع الجمهورية"
                        "|شارع الاستقلال|شارع الحرية|شارع الجامعة|شارع السلام|شارع الكورنيش|شارع فلسطين"
                        "|طريق المطار|شارع الأندلس|شارع عمر بن الخطاب|شارع صلاح الدين|شارع خالد بن الوليد",
    street_address_formats="{{building_number}} {{street_name}}|{{street_name}}، مبنى {{building_number}}"
                           "|{{building_number}} {{street_name}}، {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="شقة %|شقة %#|الطابق %",
    company_formats="شركة {{last_name}}|{{last_name}} {{company_suffix}}|مجموعة {{last_name}}"
                    "|شركة {{last_name}} وشركاه|{{last_name}} للتجارة والمقاولات|مؤسسة {{last_name}} التجارية",
    company_suffixes="ذ.م.م|ش.م.ع|ش.م.م|للتجارة|القابضة",
    jobs="محامٍ|مهندس معماري|طبيب|ممرض|معلم|مهندس|مبرمج|محاسب|كهربائي|سباك|صيدلي|طباخ|نادل|خباز|شرطي"
         "|رجل إطفاء|سائق|بائع|موظف|طبيب بيطري|صحفي|مصور|أخصائي نفسي|اقتصادي|ميكانيكي|نجار|بنّاء|مزارع"
         "|حلاق|طبيب أسنان|مترجم|أمين مكتبة|مصمم جرافيك|مدير مشروع|مدير مبيعات|مستشار مالي|أستاذ جامعي",
)

LANGS["he"] = dict(
    prefixes_male="מר|מר|ד\"ר|עו\"ד",
    prefixes_female="גב'|גב'|ד\"ר|עו\"ד",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="רחוב|שדרות|דרך|סמטת|כיכר",
    street_name_formats="{{last_name}}|{{first_name}} {{last_name}}|הרצל|ויצמן|בן גוריון|ז'בוטינסקי|רוטשילד"
                        "|אלנבי|דיזנגוף|בן יהודה|הנביאים|יפו|המלך ג'ורג'|סוקולוב|ביאליק|אחד העם|רש\"י|הגפן|הזית"
                        "|הרימון|האלון|התאנה|הברוש|הדקל|שדרות ירושלים|דרך השלום|דרך מנחם בגין|העצמאות|הנשיא",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%א",
    secondary_address_formats="דירה %|דירה %#|קומה %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} ובניו {{company_suffix}}"
                    "|{{last_name}} ו{{last_name}} {{company_suffix}}|קבוצת {{last_name}}",
    company_suffixes="בע\"מ|בע\"מ|בע\"מ|ושות'",
    jobs="עורך דין|אדריכל|רופא|אח|מורה|מהנדס|מתכנת|רואה חשבון|חשמלאי|שרברב|רוקח|טבח|מלצר|אופה|שוטר|כבאי"
         "|נהג|מוכר|פקיד|וטרינר|עיתונאי|צלם|פסיכולוג|כלכלן|מכונאי|נגר|בנאי|חקלאי|ספר|רופא שיניים|מתרגם"
         "|ספרן|מעצב גרפי|מנהל פרויקטים|גננת|עובד סוציאלי|פיזיותרפיסט|יועץ מס",
)

LANGS["fa"] = dict(
    prefixes_male="آقای|آقای|دکتر|مهندس",
    prefixes_female="خانم|خانم|دکتر|مهندس",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="خیابان|کوچه|بلوار|میدان|بزرگراه",
    street_name_formats="خیابان {{last_name}}|خیابان {{first_name_male}}|کوچه {{last_name}}|خیابان آزادی|خیابان انقلاب"
                        "|خیابان ولیعصر|خیابان امام خمینی|بلوار کشاورز|خیابان فردوسی|خیابان حافظ|خیابان سعدی"
                        "|خیابان شریعتی|خیابان مطهری|بلوار میرداماد|خیابان ستارخان|خیابان جمهوری|خیابان بهار"
                        "|کوچه گلستان|کوچه نسترن|خیابان شهید بهشتی|خیابان طالقانی|میدان تجریش|خیابان پاسداران",
    street_address_formats="{{street_name}}، پلاک {{building_number}}|{{street_name}}، پلاک {{building_number}}، {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="واحد %|واحد %#|طبقه %",
    company_formats="شرکت {{last_name}}|گروه صنعتی {{last_name}}|{{last_name}} و شرکا|شرکت بازرگانی {{last_name}}",
    company_suffixes="سهامی خاص|سهامی عام|با مسئولیت محدود",
    jobs="وکیل|معمار|پزشک|پرستار|معلم|مهندس|برنامه‌نویس|حسابدار|برقکار|لوله‌کش|داروساز|آشپز|پیشخدمت|نانوا"
         "|پلیس|آتش‌نشان|راننده|فروشنده|کارمند|دامپزشک|روزنامه‌نگار|عکاس|روانشناس|اقتصاددان|مکانیک|نجار|بنا"
         "|کشاورز|آرایشگر|دندانپزشک|مترجم|کتابدار|طراح گرافیک|مدیر پروژه|استاد دانشگاه",
)

LANGS["ps"] = dict(
    prefixes_male="ښاغلی|ښاغلی|ډاکټر",
    prefixes_female="ښاغلې|ښاغلې|ډاکټره",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F}",
    street_prefixes="سړک|واټ|کوڅه",
    street_name_formats="د {{last_name}} واټ|{{first_name_male}} واټ|د مېوند واټ|د آسمايي واټ|د جلال اباد سړک|د دارالامان واټ"
                        "|د شهر نو کوڅه|د کارته پروان واټ|د مکروریان سړک|د ښار نوی سړک|د ملي شورا واټ|د پغمان سړک",
    street_address_formats="{{street_name}}، {{building_number}} نمبر کور|{{street_name}}، {{building_number}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%# نمبر",
    company_formats="د {{last_name}} شرکت|د {{last_name}} سوداګریز شرکت|د {{city}} شرکت",
    company_suffixes="شرکت|لمیټډ",
    jobs="وکيل|معمار|ډاکټر|نرس|ښوونکی|انجنير|پروګرامر|محاسب|برقي|نل جوړونکی|درمل جوړونکی|پخلی کوونکی|نانوای"
         "|پولیس|اور وژونکی|موټر چلوونکی|پلورونکی|کارمند|حیواني ډاکټر|ژورنالیست|انځورګر|اقتصاد پوه|میخانیک"
         "|ترکاڼ|بزګر|سلماني|ژباړونکی",
)

LANGS["ur"] = dict(
    prefixes_male="جناب|جناب|ڈاکٹر",
    prefixes_female="محترمہ|محترمہ|ڈاکٹر",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="روڈ|سٹریٹ|بازار|گلی|کالونی",
    street_name_formats="{{last_name}} روڈ|{{first_name_male}} روڈ|جناح روڈ|مال روڈ|علامہ اقبال روڈ|شاہراہ فیصل"
                        "|فیروز پور روڈ|جیل روڈ|کلب روڈ|یونیورسٹی روڈ|ریلوے روڈ|انارکلی بازار|لبرٹی مارکیٹ|گلبرگ"
                        "|ماڈل ٹاؤن|اسٹیشن روڈ|سرکلر روڈ|کینال روڈ",
    street_address_formats="مکان نمبر {{building_number}}، {{street_name}}|{{building_number}}، {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="فلیٹ نمبر %|فلیٹ نمبر %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} اینڈ سنز|{{last_name}} گروپ|{{last_name}} ٹریڈرز",
    company_suffixes="(پرائیویٹ) لمیٹڈ|لمیٹڈ|اینڈ کمپنی",
    jobs="وکیل|معمار|ڈاکٹر|نرس|استاد|انجینئر|پروگرامر|اکاؤنٹنٹ|الیکٹریشن|پلمبر|فارماسسٹ|باورچی|ویٹر|نانبائی"
         "|پولیس اہلکار|فائر فائٹر|ڈرائیور|سیلز مین|کلرک|ویٹرنری ڈاکٹر|صحافی|فوٹوگرافر|ماہر نفسیات|ماہر معاشیات"
         "|مکینک|بڑھئی|مستری|کسان|حجام|دندان ساز|مترجم|لائبریرین|گرافک ڈیزائنر",
)

LANGS["hi"] = dict(
    prefixes_male="श्री|श्री|श्री|डॉ.",
    prefixes_female="श्रीमती|श्रीमती|सुश्री|कुमारी|डॉ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="मार्ग|मार्ग|रोड|नगर|गली|कॉलोनी|चौक",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|महात्मा गांधी मार्ग"
                        "|जवाहरलाल नेहरू मार्ग|स्टेशन रोड|सुभाष मार्ग|तिलक मार्ग|राजपथ|चांदनी चौक|गांधी नगर|शिवाजी मार्ग"
                        "|सरदार पटेल मार्ग|आज़ाद नगर|नेहरू नगर|राम नगर|शास्त्री नगर|इंदिरा नगर|लाजपत नगर|माल रोड",
    street_address_formats="{{building_number}}, {{street_name}}|मकान नं. {{building_number}}, {{street_name}}"
                           "|{{secondary_address}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%|%##/%",
    secondary_address_formats="फ़्लैट नं. %#|फ़्लैट नं. %##|प्लॉट नं. %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} एंड संस|{{last_name}} ट्रेडर्स|{{last_name}} इंडस्ट्रीज़"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="प्राइवेट लिमिटेड|प्रा. लि.|लिमिटेड|एलएलपी",
    jobs="वकील|वास्तुकार|डॉक्टर|नर्स|शिक्षक|अध्यापक|इंजीनियर|प्रोग्रामर|लेखाकार|बिजली मिस्त्री|प्लंबर|फ़ार्मासिस्ट"
         "|रसोइया|वेटर|बेकर|पुलिसकर्मी|अग्निशामक|ड्राइवर|विक्रेता|लिपिक|पशु चिकित्सक|पत्रकार|फ़ोटोग्राफ़र"
         "|मनोवैज्ञानिक|अर्थशास्त्री|मैकेनिक|बढ़ई|राजमिस्त्री|किसान|नाई|दंत चिकित्सक|अनुवादक|पुस्तकालयाध्यक्ष"
         "|प्रबंधक|दर्ज़ी|सरकारी कर्मचारी",
)

LANGS["mr"] = dict(
    parent="hi",
    prefixes_male="श्री.|श्री.|डॉ.",
    prefixes_female="श्रीमती|सौ.|कु.|डॉ.",
    street_suffixes="मार्ग|रस्ता|पेठ|नगर|चौक|गल्ली",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|शिवाजी मार्ग|टिळक रस्ता"
                        "|लक्ष्मी रस्ता|फर्ग्युसन रस्ता|बाजीराव रस्ता|शनिवार पेठ|सदाशिव पेठ|कसबा पेठ|गांधी चौक|स्टेशन रस्ता"
                        "|महात्मा फुले मार्ग|डॉ. आंबेडकर मार्ग|नेहरू नगर|शिवाजी नगर|आझाद मैदान",
    street_address_formats="{{building_number}}, {{street_name}}|घर क्र. {{building_number}}, {{street_name}}",
    secondary_address_formats="सदनिका क्र. %#|सदनिका क्र. %##",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} आणि कंपनी|{{last_name}} उद्योग|{{city}} {{company_suffix}}",
    company_suffixes="प्रायव्हेट लिमिटेड|प्रा. लि.|लिमिटेड",
    jobs="वकील|वास्तुविशारद|डॉक्टर|परिचारिका|शिक्षक|अभियंता|प्रोग्रामर|लेखापाल|वीजतंत्री|प्लंबर|औषधनिर्माता"
         "|स्वयंपाकी|वेटर|बेकर|पोलीस|अग्निशमन जवान|चालक|विक्रेता|कारकून|पशुवैद्य|पत्रकार|छायाचित्रकार"
         "|मानसशास्त्रज्ञ|अर्थतज्ज्ञ|मेकॅनिक|सुतार|गवंडी|शेतकरी|न्हावी|दंतवैद्य|अनुवादक|ग्रंथपाल",
)

LANGS["ne"] = dict(
    parent="hi",
    prefixes_male="श्री|श्री|डा.",
    prefixes_female="श्रीमती|सुश्री|डा.",
    street_suffixes="मार्ग|मार्ग|सडक|टोल|चोक",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|दरबार मार्ग|न्यू रोड"
                        "|पुतलीसडक|कान्तिपथ|लाजिम्पाट|बागबजार|असन टोल|इन्द्रचोक|बानेश्वर चोक|रिङरोड|अरनिको राजमार्ग"
                        "|ठमेल मार्ग|पुल्चोक|जावलाखेल|महाराजगन्ज",
    street_address_formats="{{street_name}}, घर नं. {{building_number}}|{{street_name}} {{building_number}}",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} एण्ड सन्स|{{city}} {{company_suffix}}",
    company_suffixes="प्राइभेट लिमिटेड|प्रा. लि.|लिमिटेड",
    jobs="वकिल|वास्तुकार|चिकित्सक|नर्स|शिक्षक|इन्जिनियर|प्रोग्रामर|लेखापाल|बिजुली मिस्त्री|प्लम्बर|फार्मासिस्ट"
         "|भान्से|वेटर|प्रहरी|दमकल कर्मचारी|चालक|पसले|कर्मचारी|पशु चिकित्सक|पत्रकार|फोटोग्राफर|मनोविज्ञ"
         "|अर्थशास्त्री|मेकानिक|सिकर्मी|डकर्मी|किसान|हजाम|दन्त चिकित्सक|अनुवादक",
)

LANGS["bn"] = dict(
    prefixes_male="জনাব|জনাব|জনাব|ডা.",
    prefixes_female="বেগম|জনাবা|মিসেস|ডা.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="রোড|রোড|সড়ক|লেন|সরণি|স্ট্রিট",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|স্টেশন রোড|কলেজ রোড"
                        "|শহীদ মিনার রোড|হাসপাতাল রোড|স্কুল রোড|বাজার রোড|কাচারি রোড|মসজিদ রোড|থানা রোড"
                        "|সার্কিট হাউস রোড|কোর্ট রোড|জেল রোড|বঙ্গবন্ধু সড়ক|কাজী নজরুল ইসলাম সড়ক",
    street_address_formats="{{building_number}}, {{street_name}}|বাড়ি নং {{building_number}}, {{street_name}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="ফ্ল্যাট %|ফ্ল্যাট %#|বাসা %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} অ্যান্ড সন্স|{{last_name}} গ্রুপ|{{city}} {{company_suffix}}",
    company_suffixes="লিমিটেড|প্রাইভেট লিমিটেড|এন্টারপ্রাইজ",
    jobs="আইনজীবী|স্থপতি|চিকিৎসক|নার্স|শিক্ষক|প্রকৌশলী|প্রোগ্রামার|হিসাবরক্ষক|ইলেকট্রিশিয়ান|প্লাম্বার|ফার্মাসিস্ট"
         "|রাঁধুনি|ওয়েটার|রুটিওয়ালা|পুলিশ|অগ্নিনির্বাপক|চালক|বিক্রেতা|কেরানি|পশুচিকিৎসক|সাংবাদিক|আলোকচিত্রী"
         "|মনোবিজ্ঞানী|অর্থনীতিবিদ|মেকানিক|কাঠমিস্ত্রি|রাজমিস্ত্রি|কৃষক|নাপিত|দন্তচিকিৎসক|অনুবাদক|গ্রন্থাগারিক",
)

LANGS["ta"] = dict(
    prefixes_male="திரு.|திரு.|டாக்டர்",
    prefixes_female="திருமதி|செல்வி|டாக்டர்",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F}|{P} {F} {L}",
    street_suffixes="தெரு|தெரு|சாலை|சாலை|நகர்|வீதி",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|காந்தி சாலை|அண்ணா சாலை"
                        "|நேரு தெரு|காமராஜர் சாலை|பெரியார் சாலை|கோயில் தெரு|மெயின் ரோடு|பஜார் தெரு|அண்ணா நகர்"
                        "|ராஜாஜி சாலை|வள்ளுவர் கோட்டம் சாலை|பாரதியார் தெரு|திருவள்ளுவர் தெரு|பிள்ளையார் கோயில் தெரு",
    street_address_formats="{{building_number}}, {{street_name}}|கதவு எண் {{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="வீடு எண் %#|பிளாட் %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} அண்ட் சன்ஸ்|{{city}} {{company_suffix}}",
    company_suffixes="பிரைவேட் லிமிடெட்|லிமிடெட்|நிறுவனம்",
    jobs="வழக்கறிஞர்|கட்டடக் கலைஞர்|மருத்துவர்|செவிலியர்|ஆசிரியர்|பொறியாளர்|நிரலாளர்|கணக்காளர்|மின்பணியாளர்"
         "|குழாய் பணியாளர்|மருந்தாளர்|சமையல்காரர்|பணியாளர்|காவலர்|தீயணைப்பு வீரர்|ஓட்டுநர்|விற்பனையாளர்"
         "|எழுத்தர்|கால்நடை மருத்துவர்|பத்திரிகையாளர்|புகைப்படக் கலைஞர்|உளவியலாளர்|பொருளாதார நிபுணர்"
         "|இயந்திரவியலாளர்|தச்சர்|கொத்தனார்|விவசாயி|முடிதிருத்துபவர்|பல் மருத்துவர்|மொழிபெயர்ப்பாளர்",
)

LANGS["te"] = dict(
    prefixes_male="శ్రీ|శ్రీ|డా.",
    prefixes_female="శ్రీమతి|కుమారి|డా.",
    name_patterns="{L} {F}|{L} {F}|{L} {F}|{F} {L}|{P} {L} {F}",
    street_suffixes="వీధి|రోడ్డు|నగర్|కాలనీ|మార్గ్",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|గాంధీ రోడ్డు|నెహ్రూ వీధి"
                        "|స్టేషన్ రోడ్డు|మెయిన్ రోడ్డు|బజార్ వీధి|గుడి వీధి|ఎం.జి. రోడ్డు|బంజారా హిల్స్ రోడ్డు|అమీర్‌పేట"
                        "|జూబ్లీ హిల్స్|సికింద్రాబాద్ రోడ్డు|శ్రీనగర్ కాలనీ|అశోక్ నగర్",
    street_address_formats="ఇంటి నం. {{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    building_number_formats="%|%#|%-%#|%#-%#|%-%-%#",
    secondary_address_formats="ఫ్లాట్ %#|ఫ్లాట్ %##",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} అండ్ సన్స్|{{city}} {{company_suffix}}",
    company_suffixes="ప్రైవేట్ లిమిటెడ్|లిమిటెడ్",
    jobs="న్యాయవాది|వాస్తుశిల్పి|వైద్యుడు|నర్సు|ఉపాధ్యాయుడు|ఇంజనీరు|ప్రోగ్రామర్|అకౌంటెంట్|ఎలక్ట్రీషియన్|ప్లంబర్"
         "|ఫార్మసిస్ట్|వంటవాడు|వెయిటర్|పోలీసు|అగ్నిమాపక సిబ్బంది|డ్రైవర్|అమ్మకందారు|గుమాస్తా|పశువైద్యుడు"
         "|పాత్రికేయుడు|ఫోటోగ్రాఫర్|మనస్తత్వవేత్త|ఆర్థికవేత్త|మెకానిక్|వడ్రంగి|తాపీ మేస్త్రి|రైతు|క్షురకుడు",
)

LANGS["gu"] = dict(
    prefixes_male="શ્રી|શ્રી|ડૉ.",
    prefixes_female="શ્રીમતી|કુ.|ડૉ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="માર્ગ|રોડ|નગર|સોસાયટી|પોળ|ચોક",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|ગાંધી રોડ|આશ્રમ રોડ"
                        "|સી.જી. રોડ|રિલીફ રોડ|સ્ટેશન રોડ|સરદાર પટેલ માર્ગ|નવરંગપુરા|માણેક ચોક|લાલ દરવાજા|એસ.જી. હાઈવે"
                        "|નેહરુ નગર|શાંતિ નગર|જલારામ સોસાયટી|ગોકુલ સોસાયટી",
    street_address_formats="{{building_number}}, {{street_name}}|મકાન નં. {{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="ફ્લેટ નં. %#|બ્લોક %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} એન્ડ સન્સ|{{last_name}} ઇન્ડસ્ટ્રીઝ|{{city}} {{company_suffix}}",
    company_suffixes="પ્રાઇવેટ લિમિટેડ|પ્રા. લિ.|લિમિટેડ",
    jobs="વકીલ|સ્થપતિ|ડૉક્ટર|નર્સ|શિક્ષક|ઇજનેર|પ્રોગ્રામર|હિસાબનીશ|ઇલેક્ટ્રિશિયન|પ્લમ્બર|ફાર્માસિસ્ટ|રસોઇયો"
         "|વેઇટર|પોલીસ|ફાયરમેન|ડ્રાઇવર|વેપારી|કારકુન|પશુચિકિત્સક|પત્રકાર|ફોટોગ્રાફર|મનોવૈજ્ઞાનિક|અર્થશાસ્ત્રી"
         "|મિકેનિક|સુથાર|કડિયો|ખેડૂત|વાળંદ|દંતચિકિત્સક|અનુવાદક",
)

LANGS["kn"] = dict(
    prefixes_male="ಶ್ರೀ|ಶ್ರೀ|ಡಾ.",
    prefixes_female="ಶ್ರೀಮತಿ|ಕುಮಾರಿ|ಡಾ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F}|{P} {F} {L}",
    street_suffixes="ರಸ್ತೆ|ರಸ್ತೆ|ನಗರ|ಬಡಾವಣೆ|ಅಡ್ಡರಸ್ತೆ",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|ಮಹಾತ್ಮ ಗಾಂಧಿ ರಸ್ತೆ"
                        "|ಕೆಂಪೇಗೌಡ ರಸ್ತೆ|ಬ್ರಿಗೇಡ್ ರಸ್ತೆ|ನೃಪತುಂಗ ರಸ್ತೆ|ಸ್ಟೇಷನ್ ರಸ್ತೆ|ಜಯನಗರ|ರಾಜಾಜಿನಗರ|ಮಲ್ಲೇಶ್ವರಂ"
                        "|ಬಸವನಗುಡಿ|ವಿಜಯನಗರ|ಗಾಂಧಿ ಬಜಾರ್|ಸಂಪಿಗೆ ರಸ್ತೆ|ಶಿವಾಜಿನಗರ",
    street_address_formats="ಮನೆ ಸಂಖ್ಯೆ {{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="ಫ್ಲಾಟ್ %#|%ನೇ ಮಹಡಿ",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} ಅಂಡ್ ಸನ್ಸ್|{{city}} {{company_suffix}}",
    company_suffixes="ಪ್ರೈವೇಟ್ ಲಿಮಿಟೆಡ್|ಲಿಮಿಟೆಡ್",
    jobs="ವಕೀಲ|ವಾಸ್ತುಶಿಲ್ಪಿ|ವೈದ್ಯ|ದಾದಿ|ಶಿಕ್ಷಕ|ಎಂಜಿನಿಯರ್|ಪ್ರೋಗ್ರಾಮರ್|ಲೆಕ್ಕಿಗ|ಎಲೆಕ್ಟ್ರಿಷಿಯನ್|ಪ್ಲಂಬರ್|ಔಷಧಿಕಾರ"
         "|ಅಡುಗೆಯವ|ಪೊಲೀಸ್|ಅಗ್ನಿಶಾಮಕ|ಚಾಲಕ|ಮಾರಾಟಗಾರ|ಗುಮಾಸ್ತ|ಪಶುವೈದ್ಯ|ಪತ್ರಕರ್ತ|ಛಾಯಾಗ್ರಾಹಕ|ಮನಶ್ಶಾಸ್ತ್ರಜ್ಞ"
         "|ಅರ್ಥಶಾಸ್ತ್ರಜ್ಞ|ಮೆಕ್ಯಾನಿಕ್|ಬಡಗಿ|ಗಾರೆ ಕೆಲಸಗಾರ|ರೈತ|ಕ್ಷೌರಿಕ|ದಂತವೈದ್ಯ|ಅನುವಾದಕ",
)

LANGS["ml"] = dict(
    prefixes_male="ശ്രീ|ശ്രീ|ഡോ.",
    prefixes_female="ശ്രീമതി|കുമാരി|ഡോ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F}|{P} {F} {L}",
    street_suffixes="റോഡ്|റോഡ്|നഗർ|ലെയ്ൻ|ജംഗ്ഷൻ",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|എം.ജി. റോഡ്|സ്റ്റേഷൻ റോഡ്"
                        "|മാർക്കറ്റ് റോഡ്|ബീച്ച് റോഡ്|ക്ഷേത്രം റോഡ്|പാലസ് റോഡ്|ചർച്ച് റോഡ്|മെയിൻ റോഡ്|ഗാന്ധി നഗർ|നെഹ്റു നഗർ"
                        "|കോളേജ് റോഡ്|ആശുപത്രി റോഡ്|പാർക്ക് റോഡ്",
    street_address_formats="{{building_number}}, {{street_name}}|വീട്ടു നമ്പർ {{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="ഫ്ലാറ്റ് %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} ആൻഡ് സൺസ്|{{city}} {{company_suffix}}",
    company_suffixes="പ്രൈവറ്റ് ലിമിറ്റഡ്|ലിമിറ്റഡ്",
    jobs="അഭിഭാഷകൻ|വാസ്തുശില്പി|ഡോക്ടർ|നഴ്സ്|അധ്യാപകൻ|എഞ്ചിനീയർ|പ്രോഗ്രാമർ|അക്കൗണ്ടന്റ്|ഇലക്ട്രീഷ്യൻ|പ്ലംബർ"
         "|ഫാർമസിസ്റ്റ്|പാചകക്കാരൻ|പോലീസ്|അഗ്നിശമന സേനാംഗം|ഡ്രൈവർ|വ്യാപാരി|ഗുമസ്തൻ|മൃഗഡോക്ടർ|പത്രപ്രവർത്തകൻ"
         "|ഫോട്ടോഗ്രാഫർ|മനശ്ശാസ്ത്രജ്ഞൻ|സാമ്പത്തിക വിദഗ്ധൻ|മെക്കാനിക്|ആശാരി|കർഷകൻ|ക്ഷുരകൻ|ദന്തഡോക്ടർ|പരിഭാഷകൻ",
)

LANGS["pa"] = dict(
    prefixes_male="ਸ੍ਰੀ|ਸ੍ਰੀ|ਸ.|ਡਾ.",
    prefixes_female="ਸ੍ਰੀਮਤੀ|ਬੀਬੀ|ਡਾ.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="ਰੋਡ|ਮਾਰਗ|ਨਗਰ|ਬਾਜ਼ਾਰ|ਚੌਕ|ਕਲੋਨੀ",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|ਮਾਲ ਰੋਡ|ਜੀ.ਟੀ. ਰੋਡ"
                        "|ਸਟੇਸ਼ਨ ਰੋਡ|ਰੇਲਵੇ ਰੋਡ|ਕੁਈਨਜ਼ ਰੋਡ|ਹਾਲ ਬਾਜ਼ਾਰ|ਘੰਟਾ ਘਰ ਚੌਕ|ਮਾਡਲ ਟਾਊਨ|ਗੁਰੂ ਨਾਨਕ ਨਗਰ"
                        "|ਭਗਤ ਸਿੰਘ ਚੌਕ|ਸਿਵਲ ਲਾਈਨਜ਼|ਰਣਜੀਤ ਐਵੇਨਿਊ",
    street_address_formats="ਮਕਾਨ ਨੰ. {{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="ਫਲੈਟ ਨੰ. %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} ਐਂਡ ਸੰਨਜ਼|{{city}} {{company_suffix}}",
    company_suffixes="ਪ੍ਰਾਈਵੇਟ ਲਿਮਟਿਡ|ਲਿਮਟਿਡ",
    jobs="ਵਕੀਲ|ਆਰਕੀਟੈਕਟ|ਡਾਕਟਰ|ਨਰਸ|ਅਧਿਆਪਕ|ਇੰਜੀਨੀਅਰ|ਪ੍ਰੋਗਰਾਮਰ|ਲੇਖਾਕਾਰ|ਬਿਜਲੀ ਮਿਸਤਰੀ|ਪਲੰਬਰ|ਫਾਰਮਾਸਿਸਟ"
         "|ਰਸੋਈਆ|ਵੇਟਰ|ਪੁਲਿਸ ਮੁਲਾਜ਼ਮ|ਡਰਾਈਵਰ|ਦੁਕਾਨਦਾਰ|ਕਲਰਕ|ਪਸ਼ੂ ਡਾਕਟਰ|ਪੱਤਰਕਾਰ|ਫੋਟੋਗ੍ਰਾਫਰ|ਮਕੈਨਿਕ|ਤਰਖਾਣ"
         "|ਮਿਸਤਰੀ|ਕਿਸਾਨ|ਨਾਈ|ਦੰਦਾਂ ਦਾ ਡਾਕਟਰ|ਅਨੁਵਾਦਕ",
)

LANGS["si"] = dict(
    prefixes_male="මහතා|මහතා|ආචාර්ය",
    prefixes_female="මහත්මිය|මෙනවිය|ආචාර්ය",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{L} {F}",
    street_suffixes="පාර|පාර|මාවත|වීදිය|පටුමඟ",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|ගාලු පාර|මහනුවර පාර"
                        "|නුවර පාර|පන්සල පාර|දුම්රියපොළ පාර|ධර්මපාල මාවත|බෞද්ධාලෝක මාවත|පාර්ලිමේන්තු පාර|ස්ටැන්ලි තිලකරත්න මාවත"
                        "|ආනන්ද කුමාරස්වාමි මාවත|යෝක් වීදිය|ප්‍රධාන වීදිය|හයිලෙවල් පාර",
    street_address_formats="{{building_number}}, {{street_name}}|අංක {{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="%# වන මහල",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} සහ පුත්‍රයෝ|{{city}} {{company_suffix}}",
    company_suffixes="පුද්ගලික සමාගම|සමාගම",
    jobs="නීතිඥ|ගෘහ නිර්මාණ ශිල්පී|වෛද්‍ය|හෙද|ගුරු|ඉංජිනේරු|මෘදුකාංග සංවර්ධක|ගණකාධිකාරී|විදුලි කාර්මික"
         "|ජලනල කාර්මික|ඖෂධවේදී|අරක්කැමි|වේටර්|පොලිස් නිලධාරී|ගිනි නිවන භටයා|රියදුරු|විකුණුම්කරු|ලිපිකරු"
         "|පශු වෛද්‍ය|මාධ්‍යවේදී|ඡායාරූප ශිල්පී|මනෝ විද්‍යාඥ|ආර්ථික විද්‍යාඥ|කාර්මික|වඩු කාර්මික|ගොවි|කරණවෑමි",
)

LANGS["zh_Hans"] = dict(
    cldr="zh_Hans",
    wordfreq="zh",
    prefixes_male="先生",
    prefixes_female="女士",
    name_patterns="{L}{F}|{L}{F}|{L}{F}|{L}{F}",
    street_suffixes="路|路|路|街|大道|巷|大街",
    street_name_formats="天津路|重庆路|广州路|武汉路|人民路|解放路|中山路|建设路|和平路|新华路|胜利路|文化路|朝阳路"
                        "|长江路|黄河路|东风路|青年路|北京路|南京路|上海路|花园路|学府路|工业路|长安街|人民大道"
                        "|幸福路|光明路|团结路|迎宾大道|滨江路|府前街|延安路|湖滨路",
    street_address_formats="{{street_name}}{{building_number}}号|{{street_name}}{{building_number}}号{{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%#号楼%0%室|%单元%0%室|%#栋%##室",
    company_formats="{{last_name}}氏{{company_suffix}}|{{city}}华信{{company_suffix}}"
                    "|{{city}}宏达{{company_suffix}}|{{city}}新世纪{{company_suffix}}|{{city}}恒通{{company_suffix}}"
                    "|{{city}}金鹏{{company_suffix}}|{{city}}东方{{company_suffix}}",
    company_suffixes="有限公司|科技有限公司|贸易有限公司|实业有限公司|股份有限公司|集团有限公司|网络科技有限公司",
    jobs="律师|建筑师|医生|护士|教师|工程师|程序员|会计师|电工|水管工|药剂师|厨师|服务员|面包师|警察|消防员"
         "|司机|销售员|公务员|兽医|记者|摄影师|心理咨询师|经济师|机械师|木匠|泥瓦匠|农民|理发师|牙医|翻译"
         "|图书管理员|平面设计师|项目经理|产品经理|快递员|保安|财务经理|人力资源专员|软件工程师|大学教授",
    centuries="公元前1世纪|1世纪|2世纪|3世纪|4世纪|5世纪|6世纪|7世纪|8世纪|9世纪|10世纪|11世纪|12世纪|13世纪|14世纪"
              "|15世纪|16世纪|17世纪|18世纪|19世纪|20世纪|21世纪",
)

LANGS["zh_Hant"] = dict(
    parent="zh_Hans",
    cldr="zh_Hant",
    wordfreq="zh",
    street_suffixes="路|路|街|大道|巷|段",
    street_name_formats="中山路|中正路|民生路|民權路|民族路|信義路|仁愛路|忠孝東路|和平東路|復興南路|光復路|建國路"
                        "|中華路|成功路|自由路|博愛路|三民路|文化路|公園路|大同路|長安東路|南京東路|敦化南路"
                        "|中山北路|中正路|民生東路|府前路|林森北路|新生南路|四維路",
    street_address_formats="{{street_name}}{{building_number}}號|{{street_name}}{{building_number}}號{{secondary_address}}"
                           "|{{street_name}}{{building_number}}巷{{building_number}}號",
    secondary_address_formats="%樓|1%樓|%樓之%",
    company_formats="{{last_name}}氏{{company_suffix}}|{{city}}{{last_name}}記{{company_suffix}}|台灣華信{{company_suffix}}"
                    "|宏達{{company_suffix}}|{{city}}新世紀{{company_suffix}}|永豐{{company_suffix}}|大同{{company_suffix}}",
    company_suffixes="股份有限公司|有限公司|企業有限公司|實業股份有限公司|科技股份有限公司|國際有限公司",
    jobs="律師|建築師|醫師|護理師|教師|工程師|程式設計師|會計師|電工|水電工|藥師|廚師|服務生|麵包師傅|警察"
         "|消防員|司機|業務員|公務員|獸醫|記者|攝影師|心理師|經濟學家|技師|木工|泥水匠|農夫|理髮師|牙醫"
         "|翻譯|圖書館員|平面設計師|專案經理|產品經理|外送員|保全|大學教授",
    centuries="公元前1世紀|1世紀|2世紀|3世紀|4世紀|5世紀|6世紀|7世紀|8世紀|9世紀|10世紀|11世紀|12世紀|13世紀|14世紀"
              "|15世紀|16世紀|17世紀|18世紀|19世紀|20世紀|21世紀",
)

LANGS["ja"] = dict(
    prefixes_male="様",
    prefixes_female="様",
    name_patterns="{L} {F}|{L} {F}|{L}{F}|{L} {F}",
    street_name_formats="本町|中央|栄町|旭町|緑町|東町|西町|南町|北町|幸町|昭和町|大手町|元町|新町|寿町|宮町"
                        "|桜町|泉町|春日町|松原町|清水町|朝日町|若葉町|日の出町|錦町|末広町|八幡町|天神町|城東|駅前",
    street_address_formats="{{street_name}}{{building_number}}|{{street_name}}{{building_number}}"
                           "|{{street_name}}{{building_number}} {{last_name}}ハイツ{{secondary_address}}"
                           "|{{street_name}}{{building_number}} メゾン{{street_name}}{{secondary_address}}",
    building_number_formats="%丁目%-%#|%丁目%#-%|%丁目%#-%#|%-%#-%|%丁目%#番%号",
    secondary_address_formats="10%号室|10%号室|10%号室|10%号室|20%号室|20%号室|20%号室|20%号室|30%号室|30%号室",
    company_formats="株式会社{{last_name}}{{company_suffix}}|{{last_name}}{{company_suffix}}株式会社|有限会社{{last_name}}{{company_suffix}}"
                    "|{{last_name}}{{company_suffix}}合同会社|株式会社{{last_name}}",
    company_suffixes="商事|工業|建設|製作所|電機|物産|運輸|食品|不動産|印刷|産業|技研",
    jobs="弁護士|建築士|医師|看護師|教師|エンジニア|プログラマー|公認会計士|電気工事士|配管工|薬剤師|調理師"
         "|ウェイター|パン職人|警察官|消防士|運転手|販売員|会社員|公務員|獣医師|記者|写真家|臨床心理士"
         "|経済学者|自動車整備士|大工|左官|農家|美容師|理容師|歯科医師|翻訳者|司書|グラフィックデザイナー"
         "|プロジェクトマネージャー|保育士|介護福祉士|税理士|司法書士|銀行員|営業職|事務員",
    centuries="紀元前1世紀|1世紀|2世紀|3世紀|4世紀|5世紀|6世紀|7世紀|8世紀|9世紀|10世紀|11世紀|12世紀|13世紀|14世紀"
              "|15世紀|16世紀|17世紀|18世紀|19世紀|20世紀|21世紀",
)

LANGS["ko"] = dict(
    prefixes_male="씨",
    prefixes_female="씨",
    name_patterns="{L}{F}|{L}{F}|{L}{F}|{L}{F}",
    street_suffixes="로|로|길|대로|번길",
    street_name_formats="중앙로|세종대로|테헤란로|강남대로|한강대로|종로|을지로|퇴계로|충장로|중앙대로"
                        "|번영로|시청로|역전로|학교길|신촌로|올림픽로|해운대로|동성로|구월로|문화로|희망로|평화로"
                        "|대학로|공원로|시장길|새마을로|경충대로|청계천로|도산대로",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats="%|%#|%#|%#|%##|%##|%##|%##|%#-%|%##-%",
    secondary_address_formats="%0%호|%층|1%층|%0%동 %0%호|%#동 %##호",
    company_formats="(주)한성{{company_suffix}}|(주)대성{{company_suffix}}|동양{{company_suffix}} 주식회사|신흥{{company_suffix}}"
                    "|세진{{company_suffix}}(주)|우성{{company_suffix}}|태양{{company_suffix}}|금강{{company_suffix}}"
                    "|(주)미래{{company_suffix}}|(주)새한{{company_suffix}}|한빛{{company_suffix}}|(주)푸른{{company_suffix}}"
                    "|주식회사 동진{{company_suffix}}|(유)삼정{{company_suffix}}",
    company_suffixes="산업|전자|건설|상사|물산|통상|테크|시스템|화학|제약|식품|정보통신",
    jobs="변호사|건축가|의사|간호사|교사|엔지니어|프로그래머|회계사|전기기사|배관공|약사|요리사|웨이터|제빵사"
         "|경찰관|소방관|운전기사|영업사원|공무원|수의사|기자|사진작가|심리상담사|경제학자|자동차 정비사|목수"
         "|미장공|농부|미용사|치과의사|번역가|사서|그래픽 디자이너|프로젝트 매니저|회사원|은행원|세무사",
    centuries="기원전 1세기|1세기|2세기|3세기|4세기|5세기|6세기|7세기|8세기|9세기|10세기|11세기|12세기|13세기|14세기"
              "|15세기|16세기|17세기|18세기|19세기|20세기|21세기",
)

LANGS["th"] = dict(
    prefixes_male="นาย|นาย|นาย|ดร.",
    prefixes_female="นาง|นางสาว|นางสาว|ดร.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P}{F} {L}",
    street_prefixes="ถนน|ซอย|ถนน",
    street_name_formats="ถนน{{first_name_male}}|ซอย{{first_name}}|ถนนสุขุมวิท|ถนนพหลโยธิน|ถนนเพชรบุรี|ถนนสีลม|ถนนพระราม 4"
                        "|ถนนราชดำเนิน|ถนนเจริญกรุง|ถนนลาดพร้าว|ถนนรัชดาภิเษก|ถนนวิภาวดีรังสิต|ถนนมิตรภาพ|ถนนนิมมานเหมินท์"
                        "|ถนนห้วยแก้ว|ถนนประชาอุทิศ|ถนนศรีนครินทร์|ถนนบางนา-ตราด|ถนนรามคำแหง|ถนนพระราม 9|ถนนสาทร",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{building_number}} {{street_name}} {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%|%##/%#",
    secondary_address_formats="ห้อง %0#|ชั้น %",
    company_formats="บริษัท {{last_name}} {{company_suffix}}|ห้างหุ้นส่วนจำกัด {{last_name}}|บริษัท {{city}}{{last_name}} {{company_suffix}}",
    company_suffixes="จำกัด|จำกัด|จำกัด (มหาชน)",
    jobs="ทนายความ|สถาปนิก|แพทย์|พยาบาล|ครู|วิศวกร|โปรแกรมเมอร์|นักบัญชี|ช่างไฟฟ้า|ช่างประปา|เภสัชกร|พ่อครัว"
         "|พนักงานเสิร์ฟ|คนทำขนมปัง|ตำรวจ|พนักงานดับเพลิง|คนขับรถ|พนักงานขาย|ข้าราชการ|สัตวแพทย์|นักข่าว|ช่างภาพ"
         "|นักจิตวิทยา|นักเศรษฐศาสตร์|ช่างยนต์|ช่างไม้|ช่างก่อสร้าง|เกษตรกร|ช่างตัดผม|ทันตแพทย์|นักแปล|บรรณารักษ์"
         "|นักออกแบบกราฟิก|ผู้จัดการโครงการ|พนักงานบริษัท",
)

LANGS["vi"] = dict(
    prefixes_male="Ông|Ông|Anh",
    prefixes_female="Bà|Bà|Chị|Cô",
    # Vietnamese names carry a middle name between the family and the given name.
    name_patterns_male="{L} Văn {F}|{L} Văn {F}|{L} Hữu {F}|{L} Đức {F}|{L} Minh {F}|{L} Quang {F}|{L} Công {F}|{L} {F}",
    name_patterns_female="{L} Thị {F}|{L} Thị {F}|{L} Ngọc {F}|{L} Thu {F}|{L} Thanh {F}|{L} Kim {F}|{L} Mỹ {F}|{L} {F}",
    name_patterns="{L} {F}",
    street_prefixes="Đường|Đường|Phố|Đại lộ|Hẻm|Ngõ",
    street_name_formats="Đường Lê Lợi|Đường Nguyễn Huệ|Đường Trần Hưng Đạo|Đường Hai Bà Trưng|Đường Lý Thường Kiệt"
                        "|Đường Điện Biên Phủ|Đường Nguyễn Trãi|Đường Lê Duẩn|Đường Cách Mạng Tháng Tám|Phố Hàng Bài"
                        "|Đường Quang Trung|Đường Phan Chu Trinh|Đường Võ Văn Tần|Đường Nguyễn Thị Minh Khai"
                        "|Đường Lê Thánh Tôn|Đường Hùng Vương|Đường Trần Phú|Phố Huế|Đường Bạch Đằng|Đường Hoàng Diệu"
                        "|Đường Phạm Ngũ Lão|Đường Nguyễn Du|Đường Lê Văn Sỹ|Đường Pasteur|Đại lộ Võ Văn Kiệt",
    street_address_formats="{{building_number}} {{street_name}}|Số {{building_number}} {{street_name}}"
                           "|{{building_number}} {{street_name}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%|%##/%#|%#A",
    secondary_address_formats="Phường %|Phường 1#|Phường 2%|Căn hộ %0#",
    company_formats="Công ty {{company_suffix}} {{last_name}}|Công ty {{company_suffix}} {{city}}|Tập đoàn {{last_name}}"
                    "|Công ty {{company_suffix}} Thương mại {{last_name}}|Công ty {{company_suffix}} Xây dựng {{last_name}}",
    company_suffixes="TNHH|TNHH|Cổ phần|TNHH MTV",
    jobs="Luật sư|Kiến trúc sư|Bác sĩ|Y tá|Giáo viên|Kỹ sư|Lập trình viên|Kế toán|Thợ điện|Thợ sửa ống nước"
         "|Dược sĩ|Đầu bếp|Bồi bàn|Thợ làm bánh|Cảnh sát|Lính cứu hỏa|Tài xế|Nhân viên bán hàng|Công chức"
         "|Bác sĩ thú y|Nhà báo|Nhiếp ảnh gia|Nhà tâm lý học|Nhà kinh tế học|Thợ cơ khí|Thợ mộc|Thợ xây|Nông dân"
         "|Thợ cắt tóc|Nha sĩ|Phiên dịch viên|Thủ thư|Nhà thiết kế đồ họa|Quản lý dự án|Nhân viên văn phòng",
)

LANGS["id"] = dict(
    prefixes_male="Bapak|Bpk.|Dr.|Ir.|H.",
    prefixes_female="Ibu|Ibu|Dr.|Hj.|Nona",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F}|{P} {F} {L}",
    street_prefixes="Jl.|Jl.|Jalan|Gg.",
    street_name_formats="Jl. {{first_name_male}}|Jl. {{last_name}}|Jl. Sudirman|Jl. Thamrin|Jl. Gatot Subroto|Jl. Diponegoro"
                        "|Jl. Ahmad Yani|Jl. Pahlawan|Jl. Merdeka|Jl. Gajah Mada|Jl. Hayam Wuruk|Jl. Pemuda|Jl. Imam Bonjol"
                        "|Jl. Veteran|Jl. Asia Afrika|Jl. Malioboro|Jl. Kartini|Jl. Cendrawasih|Jl. Melati|Jl. Mawar"
                        "|Jl. Raya Bogor|Jl. Kebon Jeruk|Jl. Pattimura|Gg. Mangga|Jl. Siliwangi",
    street_address_formats="{{street_name}} No. {{building_number}}|{{street_name}} No. {{building_number}}"
                           "|{{street_name}} No. {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#A",
    secondary_address_formats="RT 0%/RW 0%|RT 00%/RW 00%|Blok %|Blok %#",
    company_formats="PT {{last_name}} {{company_suffix}}|CV {{last_name}}|PT {{city}} {{company_suffix}}"
                    "|PT {{last_name}} Jaya|PT {{last_name}} Makmur|UD {{last_name}}",
    company_suffixes="Tbk|Indonesia|Sejahtera|Abadi|Mandiri|Perkasa",
    jobs="Pengacara|Arsitek|Dokter|Perawat|Guru|Insinyur|Pemrogram|Akuntan|Teknisi listrik|Tukang ledeng|Apoteker"
         "|Koki|Pelayan|Tukang roti|Polisi|Pemadam kebakaran|Sopir|Pramuniaga|Pegawai negeri|Dokter hewan|Wartawan"
         "|Fotografer|Psikolog|Ekonom|Montir|Tukang kayu|Tukang batu|Petani|Tukang cukur|Dokter gigi|Penerjemah"
         "|Pustakawan|Desainer grafis|Manajer proyek|Karyawan swasta|Dosen|Nelayan|Pedagang",
)

LANGS["ms"] = dict(
    prefixes_male="Encik|Encik|Tuan|Dr.|Dato'",
    prefixes_female="Puan|Puan|Cik|Dr.|Datin",
    name_patterns_male="{F} bin {L}|{F} bin {L}|{F} bin {L}|{P} {F} bin {L}",
    name_patterns_female="{F} binti {L}|{F} binti {L}|{F} binti {L}|{P} {F} binti {L}",
    street_prefixes="Jalan|Jalan|Lorong|Persiaran|Lebuh|Taman",
    street_name_formats="Jalan {{first_name_male}}|Jalan {{last_name}}|Jalan Ampang|Jalan Tun Razak|Jalan Sultan Ismail"
                        "|Jalan Bukit Bintang|Jalan Raja Laut|Jalan Tuanku Abdul Rahman|Jalan Merdeka|Jalan Besar"
                        "|Jalan Masjid|Jalan Sekolah|Jalan Pasar|Lorong Melati|Persiaran Gurney|Jalan Dato' Onn"
                        "|Jalan Hang Tuah|Jalan Tun Sambanthan|Lebuh Pantai|Jalan Kenanga|Jalan Mawar",
    street_address_formats="{{building_number}}, {{street_name}}|No. {{building_number}}, {{street_name}}"
                           "|{{secondary_address}}, {{street_name}}|{{secondary_address}}, {{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#A|%-%-%#",
    secondary_address_formats="Lot %##|Unit %-%#|Blok A-%-%#|Lot %#",
    company_formats="{{last_name}} {{company_suffix}}|Syarikat {{last_name}} {{company_suffix}}"
                    "|{{city}} {{last_name}} {{company_suffix}}|Perniagaan {{last_name}}",
    company_suffixes="Sdn. Bhd.|Sdn. Bhd.|Sdn. Bhd.|Berhad|Enterprise",
    jobs="Peguam|Arkitek|Doktor|Jururawat|Guru|Jurutera|Pengaturcara|Akauntan|Juruelektrik|Tukang paip|Ahli farmasi"
         "|Tukang masak|Pelayan|Tukang roti|Anggota polis|Anggota bomba|Pemandu|Jurujual|Penjawat awam"
         "|Doktor haiwan|Wartawan|Jurugambar|Ahli psikologi|Ahli ekonomi|Mekanik|Tukang kayu|Tukang batu|Petani"
         "|Tukang gunting|Doktor gigi|Penterjemah|Pustakawan|Pereka grafik|Pengurus projek|Pensyarah|Nelayan",
)

LANGS["fil"] = dict(
    cldr="fil",
    prefixes_male="G.|G.|Dr.|Engr.|Atty.",
    prefixes_female="Gng.|Bb.|Dr.|Atty.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Kalye|Daang",
    street_suffixes="Street|Street|St.|Avenue|Road|Drive",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}|Rizal Avenue|Kalye Mabini"
                        "|Bonifacio Street|Quezon Avenue|Taft Avenue|España Boulevard|Roxas Boulevard|Aurora Boulevard"
                        "|Kalye Luna|Burgos Street|Del Pilar Street|Osmeña Boulevard|Magsaysay Avenue|Kalye Maginhawa"
                        "|Katipunan Avenue|Ayala Avenue|Kalye Sampaguita|Daang Hari",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#-A",
    secondary_address_formats="Unit %##|Unit %0#|Blk %# Lot %#|Purok %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & Sons {{company_suffix}}|{{last_name}} Trading"
                    "|{{last_name}} at {{last_name}} {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="Inc.|Corp.|Co.|Enterprises",
    jobs="Abogado|Arkitekto|Doktor|Nars|Guro|Inhinyero|Programmer|Accountant|Elektrisyan|Tubero|Parmasyutiko"
         "|Kusinero|Weyter|Panadero|Pulis|Bumbero|Tsuper|Tindero|Kawani ng gobyerno|Beterinaryo|Mamamahayag"
         "|Potograpo|Sikologo|Ekonomista|Mekaniko|Karpintero|Kantero|Magsasaka|Barbero|Dentista|Tagasalin"
         "|Librarian|Graphic designer|Call center agent|Mangingisda|Seaman",
)

LANGS["km"] = dict(
    prefixes_male="លោក|លោក|បណ្ឌិត",
    prefixes_female="លោកស្រី|កញ្ញា|បណ្ឌិត",
    name_patterns="{L} {F}|{L} {F}|{L} {F}|{P} {L} {F}",
    street_prefixes="ផ្លូវ|មហាវិថី",
    street_name_formats="ផ្លូវលេខ {{building_number}}|ផ្លូវលេខ {{building_number}}|ផ្លូវលេខ {{building_number}}|មហាវិថីព្រះនរោត្តម|មហាវិថីព្រះសីហនុ|មហាវិថីម៉ៅសេទុង"
                        "|មហាវិថីព្រះមុនីវង្ស|មហាវិថីសហព័ន្ធរុស្ស៊ី|មហាវិថីកម្ពុជាក្រោម",
    street_address_formats="ផ្ទះលេខ {{building_number}} {{street_name}}|ផ្ទះលេខ {{building_number}} {{street_name}} {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#A|%#B",
    secondary_address_formats="សង្កាត់ទួលទំពូង|សង្កាត់បឹងកេងកង|សង្កាត់ស្រះចក|សង្កាត់វត្តភ្នំ",
    company_formats="ក្រុមហ៊ុន {{last_name}} {{company_suffix}}|ក្រុមហ៊ុន {{city}} {{company_suffix}}",
    company_suffixes="ឯ.ក|ខូអិលធីឌី|ឯ.ក",
    jobs="មេធាវី|ស្ថាបត្យករ|វេជ្ជបណ្ឌិត|គិលានុបដ្ឋាក|គ្រូបង្រៀន|វិស្វករ|អ្នកសរសេរកម្មវិធី|គណនេយ្យករ|ជាងភ្លើង"
         "|ឱសថការី|ចុងភៅ|អ្នករត់តុ|ប៉ូលិស|អ្នកបើកបរ|អ្នកលក់|មន្ត្រីរាជការ|អ្នកកាសែត|អ្នកថតរូប|ជាងម៉ាស៊ីន|ជាងឈើ"
         "|ជាងសំណង់|កសិករ|ជាងកាត់សក់|ទន្តបណ្ឌិត|អ្នកបកប្រែ",
)

LANGS["lo"] = dict(
    prefixes_male="ທ້າວ|ທ່ານ|ທ້າວ",
    prefixes_female="ນາງ|ທ່ານນາງ|ນາງ",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="ຖະໜົນ",
    street_name_formats="ຖະໜົນ{{first_name_male}}|ຖະໜົນລ້ານຊ້າງ|ຖະໜົນເສດຖາທິລາດ|ຖະໜົນສາມແສນໄທ|ຖະໜົນໜອງບອນ"
                        "|ຖະໜົນກູ່ວຽງ|ຖະໜົນຫລວງພະບາງ|ຖະໜົນໄກສອນ ພົມວິຫານ|ຖະໜົນທ່າເດື່ອ|ຖະໜົນ ດົງໂດກ|ຖະໜົນສີສະຫວາງວົງ",
    street_address_formats="ເຮືອນເລກທີ {{building_number}}, {{street_name}}|{{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="ໜ່ວຍ %|ໜ່ວຍ %#",
    company_formats="ບໍລິສັດ {{last_name}} {{company_suffix}}|ບໍລິສັດ {{city}} {{company_suffix}}",
    company_suffixes="ຈຳກັດ|ຈຳກັດຜູ້ດຽວ|ມະຫາຊົນ",
    jobs="ທະນາຍຄວາມ|ສະຖາປະນິກ|ທ່ານໝໍ|ພະຍາບານ|ຄູ|ວິສະວະກອນ|ນັກຂຽນໂປຣແກຣມ|ນັກບັນຊີ|ຊ່າງໄຟຟ້າ|ເພສັດຊະກອນ"
         "|ພໍ່ຄົວ|ຕຳຫຼວດ|ຄົນຂັບລົດ|ພະນັກງານຂາຍ|ພະນັກງານລັດ|ນັກຂ່າວ|ຊ່າງພາບ|ຊ່າງກົນຈັກ|ຊ່າງໄມ້|ຊາວນາ|ຊ່າງຕັດຜົມ",
)

LANGS["my"] = dict(
    prefixes_male="ဦး|ဦး|မောင်|ဒေါက်တာ",
    prefixes_female="ဒေါ်|ဒေါ်|မ|ဒေါက်တာ",
    name_patterns="{F}{L}|{F}{L}|{F}{L}|{P}{F}{L}",
    street_suffixes="လမ်း|လမ်းမ",
    street_name_formats="{{first_name_male}}လမ်း|ဗိုလ်ချုပ်အောင်ဆန်းလမ်း|ကမ်းနားလမ်း|ပြည်လမ်း|အင်းယားလမ်း|ဆူးလေဘုရားလမ်း"
                        "|မဟာဗန္ဓုလလမ်း|အနော်ရထာလမ်း|ဗိုလ်တထောင်လမ်း|ကုန်သည်လမ်း|သိမ်ဖြူလမ်း|ဗဟိုလမ်း|မင်းရဲကျော်စွာလမ်း",
    street_address_formats="အမှတ် {{building_number}}၊ {{street_name}}|{{building_number}}၊ {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%",
    secondary_address_formats="အခန်း %#|%# လွှာ",
    company_formats="{{first_name_male}} {{company_suffix}}|{{city}} {{company_suffix}}|ရွှေ{{last_name}} {{company_suffix}}",
    company_suffixes="ကုမ္ပဏီလီမိတက်|ကုမ္ပဏီ|လီမိတက်",
    jobs="ရှေ့နေ|ဗိသုကာ|ဆရာဝန်|သူနာပြု|ဆရာ|အင်ဂျင်နီယာ|ပရိုဂရမ်မာ|စာရင်းကိုင်|လျှပ်စစ်ဆရာ|ဆေးဝါးပညာရှင်"
         "|စားဖိုမှူး|စားပွဲထိုး|ရဲ|မီးသတ်သမား|ယာဉ်မောင်း|အရောင်းဝန်ထမ်း|ဝန်ထမ်း|သတင်းထောက်|ဓာတ်ပုံဆရာ"
         "|စက်ပြင်ဆရာ|လက်သမား|တောင်သူ|ဆံပင်ညှပ်ဆရာ|ဘာသာပြန်",
)

LANGS["sw"] = dict(
    prefixes_male="Bw.|Bw.|Dkt.|Mzee",
    prefixes_female="Bi.|Bi.|Dkt.|Mama",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Mtaa wa|Barabara ya|Njia ya",
    street_name_formats="Mtaa wa {{last_name}}|Barabara ya {{city}}|Barabara ya {{last_name}}|Barabara ya Uhuru|Mtaa wa Moi"
                        "|Barabara ya Kenyatta|Barabara ya Nyerere|Barabara ya Morogoro|Mtaa wa Samora|Barabara ya Bagamoyo"
                        "|Mtaa wa Kariakoo|Barabara ya Ngong|Barabara ya Haile Selassie|Mtaa wa Jamhuri|Barabara ya Mombasa",
    street_address_formats="{{street_name}}, Nyumba Na. {{building_number}}|{{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="S.L.P. %##|S.L.P. %###|Ghorofa %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} na Wanawe {{company_suffix}}|{{city}} {{company_suffix}}"
                    "|Kampuni ya {{last_name}}",
    company_suffixes="Ltd|Limited|na Wenzake",
    jobs="Wakili|Mbunifu majengo|Daktari|Muuguzi|Mwalimu|Mhandisi|Mtengenezaji programu|Mhasibu|Fundi umeme|Fundi bomba"
         "|Mfamasia|Mpishi|Mhudumu|Mwokaji mikate|Polisi|Mzimamoto|Dereva|Muuzaji|Karani|Daktari wa mifugo"
         "|Mwandishi wa habari|Mpiga picha|Mwanasaikolojia|Mchumi|Fundi magari|Seremala|Mwashi|Mkulima|Kinyozi"
         "|Daktari wa meno|Mtafsiri|Mkutubi|Mvuvi|Mfanyabiashara",
)

LANGS["am"] = dict(
    prefixes_male="አቶ|አቶ|ዶ/ር",
    prefixes_female="ወ/ሮ|ወ/ሪት|ዶ/ር",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="መንገድ|ጎዳና",
    street_name_formats="{{first_name_male}} መንገድ|ቸርችል ጎዳና|አፍሪካ ጎዳና|ንግሥት ዘውዲቱ መንገድ|ደጃዝማች ወንድይራድ ጎዳና"
                        "|ራስ መኮንን ጎዳና|ንጉሥ ተክለሃይማኖት መንገድ|ቦሌ መንገድ|ጆሞ ኬንያታ ጎዳና|አዲሱ ገበያ መንገድ",
    street_address_formats="{{street_name}}፣ የቤት ቁጥር {{building_number}}|{{street_name}}፣ {{secondary_address}}፣ የቤት ቁጥር {{building_number}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="ቀበሌ 0%|ወረዳ %#|ቀበሌ %#",
    company_formats="{{last_name}} {{company_suffix}}|{{first_name_male}} እና ልጆቹ {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="ኃ.የተ.የግ.ማ.|አ.ማ.|ኃላፊነቱ የተወሰነ የግል ማኅበር",
    jobs="ጠበቃ|አርክቴክት|ሐኪም|ነርስ|መምህር|መሐንዲስ|ፕሮግራመር|የሂሳብ ሠራተኛ|ኤሌክትሪሻን|የቧንቧ ሠራተኛ|ፋርማሲስት"
         "|ምግብ አብሳይ|አስተናጋጅ|ዳቦ ጋጋሪ|ፖሊስ|የእሳት አደጋ ሠራተኛ|ሹፌር|ሻጭ|ጸሐፊ|የእንስሳት ሐኪም|ጋዜጠኛ"
         "|ፎቶግራፈር|የሥነ ልቦና ባለሙያ|ኢኮኖሚስት|መካኒክ|አናጢ|ግንበኛ|ገበሬ|ፀጉር አስተካካይ|ተርጓሚ",
)

LANGS["af"] = dict(
    prefixes_male="mnr.|mnr.|dr.|prof.",
    prefixes_female="mev.|mej.|dr.|prof.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="straat|straat|straat|weg|laan|rylaan|singel|plein",
    street_name_formats="{{last_name}}{{street_suffix}}|{{first_name}} {{last_name}}{{street_suffix}}|Kerkstraat|Hoofweg"
                        "|Stasieweg|Voortrekkerweg|Langstraat|Kortstraat|Skoolstraat|Buitekantstraat|Pleinstraat"
                        "|Bosbokstraat|Eikelaan|Protearylaan|Jacarandastraat|Dorpstraat|Marktstraat|Wesstraat",
    street_address_formats="{{building_number}} {{street_name}}|{{street_name}} {{building_number}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Woonstel %|Woonstel %#|Eenheid %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} en Seuns|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="(Edms.) Bpk.|Bpk.|BK|(Pty) Ltd",
    jobs="Prokureur|Argitek|Dokter|Verpleegster|Onderwyser|Ingenieur|Sagteware-ontwikkelaar|Rekenmeester|Elektrisiën"
         "|Loodgieter|Apteker|Kok|Kelner|Bakker|Polisiebeampte|Brandweerman|Vragmotorbestuurder|Verkoopsman"
         "|Klerk|Veearts|Joernalis|Fotograaf|Sielkundige|Ekonoom|Werktuigkundige|Skrynwerker|Messelaar|Boer"
         "|Haarkapper|Tandarts|Vertaler|Bibliotekaris|Grafiese ontwerper|Projekbestuurder|Predikant",
)

LANGS["zu"] = dict(
    prefixes_male="Mnu.|Mnu.|Dkt.",
    prefixes_female="Nkk.|Nksz.|Dkt.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="Street|Road|Drive|Avenue",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name}} {{last_name}} {{street_suffix}}|Anton Lembede Street"
                        "|Dr Pixley KaSeme Street|Florence Nzama Street|Inkosi Albert Luthuli Road|Masabalala Yengwa Avenue"
                        "|Monty Naicker Road|Langalibalele Street|Bram Fischer Road|Chief Albert Luthuli Street"
                        "|Nelson Mandela Drive|Ntemi Piliso Street|Walter Sisulu Road|Mahatma Gandhi Road",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Ifulethi %|Ifulethi %#|Unit %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} Holdings {{company_suffix}}|{{last_name}} and Sons"
                    "|{{city}} {{company_suffix}}",
    company_suffixes="(Pty) Ltd|(Pty) Ltd|Ltd|Inc.",
    jobs="Ummeli|Umakhi wezakhiwo|Udokotela|Unesi|Uthisha|Unjiniyela|Umhleli wezinhlelo|Umcwaningimabhuku"
         "|Ugesi|Umkhandi wamapayipi|Usokhemisi|Umpheki|Uweta|Umbhaki|Iphoyisa|Isicishamlilo|Umshayeli"
         "|Umthengisi|Umabhalane|Udokotela wezilwane|Intatheli|Umthwebuli|Isazi sokusebenza kwengqondo"
         "|Isazi sezomnotho|Umakhenikha|Umbazi|Umakhi|Umlimi|Umgundi|Udokotela wamazinyo|Umhumushi",
)

# ---------------------------------------------------------------------------------------- Arab countries
# Each country's own streets: the kings, leaders, dates and places its towns name them after.
_AR_STREET = "شارع {{first_name_male}} {{last_name}}|شارع {{last_name}}"

LANGS["ar_SA"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الملك فهد|شارع الملك عبد العزيز|طريق الملك عبد الله|شارع التحلية|شارع العليا|طريق الأمير محمد بن عبد العزيز"
    "|شارع الأمير سلطان|طريق المدينة المنورة|شارع فلسطين|شارع الستين|طريق مكة|شارع الملك فيصل|شارع الأمير ماجد"
    "|طريق الملك خالد|شارع الثلاثين|طريق الملك سلمان|شارع الأمير تركي"))
LANGS["ar_AE"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الشيخ زايد|شارع الشيخ خليفة بن زايد|شارع الكورنيش|شارع الوصل|شارع الرقة|شارع الشيخ راشد|شارع جميرا"
    "|شارع الاتحاد|شارع الخليج|شارع الضيافة|شارع حمدان|شارع المرور|شارع الكرامة|شارع النصر|شارع الميناء"
    "|شارع المطينة|شارع الشيخ محمد بن زايد|شارع المنخول"))
LANGS["ar_KW"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الخليج العربي|شارع فهد السالم|شارع الشهداء|شارع عبد الله السالم|شارع الهلالي|شارع جابر المبارك"
    "|شارع السور|شارع أحمد الجابر|شارع المثنى|شارع تونس|شارع بيروت|شارع دمشق|شارع قتيبة|شارع عبد الله المبارك"
    "|شارع الغزالي|شارع المطافي"))
LANGS["ar_QA"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الكورنيش|طريق سلوى|شارع الخليج|طريق الريان|شارع حمد الكبير|شارع عبد الله بن جاسم|شارع المطار"
    "|شارع الوعب|شارع الشيخ سحيم|شارع السد|شارع خليفة|شارع الجزيرة العربية|شارع مشيرب|شارع الاستقلال"
    "|شارع جاسم بن محمد|طريق الشمال"))
LANGS["ar_BH"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الملك فيصل|شارع الشيخ عيسى بن سلمان|شارع الحكومة|شارع الشيخ خليفة بن سلمان|شارع المعارض|شارع البديع"
    "|شارع الاستقلال|شارع الشيخ سلمان|شارع باب البحرين|شارع الزلاق|شارع الجفير|شارع أم الحصم"
    "|شارع الشيخ حمد|شارع المحرق"))
LANGS["ar_OM"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع السلطان قابوس|طريق مسقط السريع|شارع الخوير|شارع 18 نوفمبر|شارع الموج|شارع القرم|شارع روي"
    "|شارع مطرح|كورنيش مطرح|شارع السيب|شارع بوشر|شارع الوطية|شارع الغبرة|شارع الحيل|شارع المعبيلة"))
LANGS["ar_EG"] = dict(parent="ar", company_suffixes="ش.م.م|ش.م.م|ش.ذ.م.م|للتجارة|القابضة", street_name_formats=_AR_STREET + (
    "|ميدان التحرير|شارع جمال عبد الناصر|شارع النيل|شارع المعز|شارع قصر النيل|شارع طلعت حرب|شارع الهرم|شارع فيصل"
    "|شارع 26 يوليو|شارع رمسيس|شارع صلاح سالم|شارع الجمهورية|شارع محمد فريد|شارع عباس العقاد|كورنيش النيل"
    "|شارع شبرا|شارع بورسعيد|شارع الأزهر|شارع سعد زغلول|شارع مصطفى النحاس"))
LANGS["ar_JO"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الملكة رانيا العبد الله|شارع الملك عبد الله الثاني|شارع زهران|شارع الجامعة الأردنية|شارع مكة"
    "|شارع المدينة المنورة|شارع الرينبو|شارع الأمير محمد|شارع وصفي التل|شارع الملك الحسين|شارع الملك طلال"
    "|شارع الهاشمي|شارع الشريف ناصر بن جميل|شارع عبد الله غوشة|شارع الاستقلال|شارع الحرية"))
LANGS["ar_LB"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الحمرا|شارع بلس|شارع فردان|شارع مار الياس|شارع الجميزة|شارع مونو|شارع المعرض|شارع كورنيش المزرعة"
    "|شارع سبيرز|شارع كليمنصو|شارع بشارة الخوري|شارع رياض الصلح|شارع الأمير بشير|شارع فؤاد شهاب|شارع غورو"
    "|شارع أرمينيا|طريق الشام"))
LANGS["ar_SY"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع بغداد|شارع الثورة|شارع النصر|شارع شكري القوتلي|شارع أبو رمانة|شارع الحمراء|شارع الصالحية|شارع 29 أيار"
    "|شارع الجلاء|شارع المزة|شارع فارس الخوري|شارع خالد بن الوليد|شارع بارون|شارع مدحت باشا|الشارع المستقيم"
    "|شارع العابد|شارع الفردوس"))
LANGS["ar_PS"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع صلاح الدين|شارع الإرسال|شارع ركب|شارع النهضة|شارع عمر المختار|شارع القدس|شارع الجامعة|شارع يافا"
    "|شارع المنارة|شارع الشهداء|شارع الوحدة|شارع الطيرة|شارع المهد|شارع النجمة|شارع الجلاء|شارع الثلاثيني"))
LANGS["ar_IQ"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع الرشيد|شارع أبو نؤاس|شارع المتنبي|شارع فلسطين|شارع السعدون|شارع الكرادة|شارع 14 رمضان|شارع الربيعي"
    "|شارع الجمهورية|شارع حيفا|شارع الكفاح|شارع النهر|شارع الأميرات|شارع الصناعة|شارع الوطني|شارع الاستقلال"))
LANGS["ar_MA"] = dict(parent="ar", company_suffixes="ش.ذ.م.م|ش.ذ.م.م|ش.م|للتجارة|القابضة", street_prefixes="شارع|شارع|زنقة|زنقة|درب|ساحة",
                      street_name_formats="شارع {{last_name}}|زنقة {{last_name}}|زنقة {{city}}"
    "|شارع محمد الخامس|شارع الحسن الثاني|شارع الزرقطوني|شارع أنفا|شارع عبد المومن|شارع مولاي يوسف"
    "|شارع الجيش الملكي|شارع محمد السادس|شارع الأمير مولاي عبد الله|شارع علال الفاسي|شارع فال ولد عمير"
    "|شارع النصر|شارع المسيرة الخضراء|شارع لالة الياقوت|زنقة طنجة|زنقة فاس")
LANGS["ar_DZ"] = dict(parent="ar", company_suffixes="ش.ذ.م.م|ش.ذ.م.م|ش.م|للتجارة|القابضة", street_name_formats=_AR_STREET + (
    "|شارع ديدوش مراد|شارع العربي بن مهيدي|شارع الأمير عبد القادر|شارع العقيد عميروش|شارع حسيبة بن بوعلي"
    "|شارع عبان رمضان|شارع محمد بوضياف|شارع أول نوفمبر|شارع الاستقلال|شارع زيغود يوسف|شارع مصطفى بن بولعيد"
    "|شارع كريم بلقاسم|شارع العقيد لطفي|شارع الشهداء|شارع 5 جويلية"))
LANGS["ar_TN"] = dict(parent="ar", company_suffixes="ش.ذ.م.م|ش.ذ.م.م|ش.م|للتجارة|القابضة", street_name_formats=_AR_STREET + (
    "|شارع الحبيب بورقيبة|شارع محمد الخامس|شارع فرحات حشاد|شارع الحرية|شارع قرطاج|شارع باريس|شارع الهادي شاكر"
    "|شارع علي بلهوان|شارع الطيب المهيري|شارع 9 أفريل|شارع الجمهورية|شارع المنجي سليم|شارع الهادي نويرة"
    "|نهج جامع الزيتونة|نهج مرسيليا"))
LANGS["ar_LY"] = dict(parent="ar", street_name_formats=_AR_STREET + (
    "|شارع عمر المختار|شارع الجمهورية|شارع الجرابة|شارع النصر|شارع ميزران|شارع بن عاشور|شارع قرقارش|شارع الظهرة"
    "|شارع جمال عبد الناصر|شارع 24 ديسمبر|شارع الاستقلال|شارع دبي|شارع طرابلس|شارع الزاوية|شارع جامعة الدول العربية"))

# Kolkata's streets, not Dhaka's.
LANGS["bn_IN"] = dict(
    parent="bn",
    # The names of the West Bengal lists are Hindu: the Muslim honorifics of Bangladesh
    # (জনাব, বেগম) read wrong before them.
    prefixes_male="শ্রী|শ্রী|শ্রীযুক্ত|ডা.",
    prefixes_female="শ্রীমতী|শ্রীমতী|কুমারী|ডা.",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name_male}} {{street_suffix}}|পার্ক স্ট্রিট"
                        "|চৌরঙ্গী রোড|রাসবিহারী অ্যাভিনিউ|বিধান সরণি|কলেজ স্ট্রিট|আচার্য জগদীশচন্দ্র বসু রোড"
                        "|শরৎ বসু রোড|রবীন্দ্র সরণি|যশোর রোড|বি টি রোড|গড়িয়াহাট রোড|এস এন ব্যানার্জি রোড"
                        "|লেনিন সরণি|নেতাজি সুভাষ রোড|মহাত্মা গান্ধী রোড|স্টেশন রোড",
)
