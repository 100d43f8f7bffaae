"""Hand-written tables by country and by locale.

COUNTRIES (ISO 3166-1 alpha-2): licence-plate and passport-number patterns as issued in the
country (`?` a capital letter, `#` a digit, `%` a digit 1-9), postcode patterns for codes
that hold letters (the address metadata gives only examples for those), company legal forms
where they differ from the language's, and the like.

LOCALE_OVERRIDES: what a single locale does differently: the regions whose towns it lists
(GeoNames first-level codes: a language spoken in part of a country names the towns of that
part), town names in languages that the frequency tables do not cover, and so on.
"""

COUNTRIES = {
    # ------------------------------------------------------------------ Europe
    "GB": dict(license_formats="??## ???",
               passport_formats="#########"),
    "IE": dict(license_formats="1#1-D-####|1#2-C-####|2#1-D-#####|1#1-G-###|2#2-KY-####|1#2-WW-###|1#1-L-####|2#1-MO-###",
               passport_formats="??#######"),
    "MT": dict(license_formats="??? ###", passport_formats="#######"),
    "DE": dict(license_formats="B ?? %###|M ?? %###|HH ?? %##|K ?? %###|F ?? %##|S ?? %###|D ?? %###|HB ? %###"
                               "|L ?? %##|DD ?? %###|H ?? %##|N ?? %###|E ?? %##|DO ?? %###",
               passport_formats="C#?##?###|C?#######|C##?#####"),
    "AT": dict(license_formats="W-%####?|G-%##??|L-%###?|S-%##??|I-%###?|K-%##??|BN-%##?",
               passport_formats="?#######"),
    "CH": dict(license_formats="ZH %#####|BE %####|GE %#####|VD %#####|AG %####|TI %####|LU %####|SG %####|BS %####|VS %####",
               passport_formats="?#######"),
    "LI": dict(license_formats="FL %####", passport_formats="?#####"),
    "FR": dict(license_formats="??-###-??", passport_formats="##??#####"),
    "BE": dict(license_formats="%-???-###", passport_formats="??######"),
    "LU": dict(license_formats="?? ####", passport_formats="??######"),
    "MC": dict(license_formats="%###|?%##", passport_formats="#######"),
    "NL": dict(license_formats="?-###-??|??-###-?|#-???-##|##-???-#|???-##-?",
               passport_formats="??#######"),
    "IT": dict(license_formats="?? ###??", passport_formats="??#######", state_abbr_in_address=True),
    "ES": dict(license_formats="#### ???", passport_formats="???######"),
    "PT": dict(license_formats="??-##-??|##-??-##|##-##-??", passport_formats="?######"),
    "DK": dict(license_formats="?? ## ###", passport_formats="#########"),
    "SE": dict(license_formats="??? ##?|??? ###", passport_formats="########"),
    "NO": dict(license_formats="?? #####", passport_formats="??#######"),
    "FI": dict(license_formats="???-###", passport_formats="??#######"),
    "IS": dict(license_formats="?? ###|??? ##", passport_formats="?#######"),
    "EE": dict(license_formats="### ???", passport_formats="?#######"),
    "LV": dict(license_formats="??-####", passport_formats="??#######"),
    "LT": dict(license_formats="??? ###", passport_formats="########"),
    "PL": dict(state_prefix="województwo ",
               license_formats="W? #####|KR ####?|PO ####?|GD #####|WR ####?|WX #####|SK ####?|LU #####",
               passport_formats="??#######"),
    "CZ": dict(license_formats="#?# ####", passport_formats="########"),
    "SK": dict(license_formats="BA-###??|KE-###??|ZA-###??|NR-###??|TT-###??|PO-###??", passport_formats="??#######"),
    # The subdivision list also holds the 23 cities of county rank, which no address gives as
    # its county.
    "HU": dict(license_formats="???-###|?? ??-###", passport_formats="??#######",
               drop_states="BC|DE|DU|EG|ER|GY|HV|KM|KV|MI|NK|NY|PS|SD|SF|SH|SK|SN|SS|ST|TB|VM|ZE"),
    "SI": dict(license_formats="LJ ??-###|MB ??-###|CE ??-###|KR ??-###|KP ??-###", passport_formats="P?#######"),
    "HR": dict(license_formats="ZG ####-??|ST ###-?|RI ####-??|OS ###-??|ZD ###-??", passport_formats="#########"),
    "RS": dict(license_formats="BG ###-??|NS ###-??|NI ###-??|KG ###-??|SU ###-??", passport_formats="#########"),
    "BA": dict(license_formats="?##-?-###", passport_formats="?#######"),
    "MK": dict(license_formats="SK ####-??|BT ####-??|OH ####-??|KU ####-??|TE ####-??", passport_formats="?#######"),
    "AL": dict(license_formats="?? ###??", passport_formats="??#######"),
    # The town before its county ("727664 Focșani, Teleorman").
    "RO": dict(address_formats="{{street_address}}\n{{postcode}} {{city}}, {{state}}",
               license_formats="B ##-???|CJ ##-???|IS ##-???|TM ##-???|B ###-???|CT ##-???|BV ##-???|PH ##-???",
               passport_formats="#########"),
    "MD": dict(license_formats="??? ###", passport_formats="??#######"),
    "BG": dict(license_formats="CA #### ??|CB #### ??|PB #### ??|B #### ??|A #### ??|E #### ??",
               passport_formats="#########"),
    "GR": dict(license_formats="???-####", passport_formats="??#######"),
    "CY": dict(license_formats="??? ###", passport_formats="?########"),
    "TR": dict(license_formats="34 ??? ##|06 ?? ####|35 ? ####|16 ?? ###|07 ??? ##|01 ?? ####|41 ? ####|42 ?? ###",
               passport_formats="?########"),
    "RU": dict(drop_states="Автономна Республіка Крим", state_rename={"Республика Удмуртия": "Удмуртская Республика"},
               license_formats="А###МР 77|В###ОК 78|Е###КХ 50|К###ТУ 199|М###АН 777|О###РС 16|Р###ЕВ 66|С###НТ 54"
                               "|Т###УХ 23|Х###АМ 52|Н###ОР 61|У###ВЕ 74",
               passport_formats="## #######"),
    "UA": dict(license_formats="AA ####??|KA ####??|BC ####??|AX ####??|BI ####??|AE ####??", passport_formats="??######"),
    "BY": dict(license_formats="#### ??-%", passport_formats="??#######"),
    "AM": dict(license_formats="## ?? ###", passport_formats="??#######"),
    "GE": dict(license_formats="??-###-??", passport_formats="##??#####"),
    "AZ": dict(license_formats="##-??-###", passport_formats="C########"),
    "KZ": dict(license_formats="### ??? 02|### ??? 01|### ?? 17|### ??? 05", passport_formats="N########"),
    "UZ": dict(license_formats="01 ? ### ??|10 ? ### ??|30 ? ### ??|40 ? ### ??", passport_formats="??#######"),
    "KG": dict(license_formats="01 KG ### ???|02 KG ### ???", passport_formats="??#######"),
    "TJ": dict(license_formats="#### ?? 01|#### ?? 02", passport_formats="?########"),
    "TM": dict(license_formats="?? #### AG|?? #### MR", passport_formats="?#######"),
    # ------------------------------------------------------------------ Americas
    "US": dict(license_formats="???-####|### ???|#??####|??# ????|???####|#??-###",
               passport_formats="#########|?########",
               state_abbr_in_address=True,
               # The fifty states and the District of Columbia; territories and military posts aside.
               drop_states="AS|GU|MP|PR|VI|UM|AA|AE|AP|FM|MH|PW"),
    # Boroughs and former suburbs merged into Toronto, Montréal, Ottawa, Québec and Vancouver's
    # neighbourhoods, which the gazetteer lists as towns.
    "CA": dict(drop_cities="Etobicoke|Scarborough|North York|York|East York|Metrotown|Lachine|LaSalle|Saint-Laurent"
                           "|Verdun|Anjou|Montréal-Nord|Pierrefonds|Saint-Léonard|Outremont|Nepean|Kanata|Orléans"
                           "|Gloucester|Sainte-Foy|Charlesbourg|Beauport|Newton|Neufchâtel-Est–Lebourgneuf"
                           "|Jacques-Cartier|Fleurimont|Ahuntsic|Rosemont|Cloverdale|Fleetwood|Guildford|Whalley"
                           "|Willowdale|Mimico|Downsview|Rexdale|Agincourt|Malvern|Don Mills|Thornhill"
                           "|Côte-Saint-Luc|Dollard-des-Ormeaux|Villeray|Vanier|Les Rivières|Lac-Beauport"
                           "|Limoilou|Saint-Hubert|Greenfield Park|Kirkland|Ancienne-Lorette",
               license_formats="???? ###|?## ???|??? ###", passport_formats="??######",
               state_abbr_in_address=True),
    "MX": dict(license_formats="???-###-?|???-##-##", passport_formats="?########"),
    "AR": dict(license_formats="?? ###??|??? ###", passport_formats="???######"),
    "CL": dict(license_formats="????-##|??-??-##", passport_formats="?########"),
    "CO": dict(license_formats="??? ###", passport_formats="??######"),
    "PE": dict(license_formats="???-###", passport_formats="#########"),
    "VE": dict(license_formats="??###??", passport_formats="#########"),
    "EC": dict(license_formats="???-####", passport_formats="?#######"),
    "BO": dict(license_formats="####-???"),
    "PY": dict(license_formats="???-###|???? ###"),
    "UY": dict(license_formats="??? ####", passport_formats="?#######"),
    "CR": dict(license_formats="??? ###|######"),
    "PA": dict(license_formats="??####"),
    "GT": dict(license_formats="P ###???"),
    "HN": dict(license_formats="??? ####"),
    "SV": dict(license_formats="P ###-###"),
    "NI": dict(license_formats="M ###-###"),
    "DO": dict(license_formats="?######"),
    "CU": dict(license_formats="P ###-###"),
    "PR": dict(license_formats="???-###"),
    "BR": dict(license_formats="???#?##|???-####", passport_formats="??######", state_abbr_in_address=True),
    "JM": dict(license_formats="#### ??"),
    # ------------------------------------------------------------------ Africa
    "ZA": dict(state_rename={"Kwazulu-Natal": "KwaZulu-Natal"},
               license_formats="?? ## ?? GP|CA ###-###|CY ###-###|ND ###-###|??? ### MP|??? ### L|??? ### NW",
               passport_formats="?########"),
    "NG": dict(license_formats="???-###??", passport_formats="?########"),
    "KE": dict(license_formats="K?? ###?", passport_formats="??#######"),
    "GH": dict(license_formats="GR ####-##|AS ####-##|GW ####-##|GT ####-##", passport_formats="G#######"),
    "UG": dict(license_formats="U?? ###?", passport_formats="?#######"),
    "TZ": dict(license_formats="T ### ???", passport_formats="?#######"),
    "ET": dict(license_formats="%-?#####", passport_formats="EP#######"),
    "SN": dict(license_formats="DK-####-?|TH-####-?|DK-####-??", passport_formats="?#######"),
    "CM": dict(license_formats="CE ### ??|LT ### ??|OU ### ??"),
    "AO": dict(license_formats="??-##-##-??"),
    "MA": dict(license_formats="#####-أ-%#|#####-ب-%|####-د-%#|#####-هـ-%#|#####-و-%", passport_formats="??#######"),
    # Colonial names that some places still bear in the gazetteer.
    "DZ": dict(drop_cities="سان كلو|سانت آرنو|فيليب فيل",
               license_formats="##### 1%# 16|##### 1%# 31|##### 1%# 09|##### 1%# 25"),
    "TN": dict(license_formats="### تونس ####"),
    "EG": dict(license_formats="أ ب ج ####|س ص ####|ن ط ع ###|م ر ####|ق و ل ###", passport_formats="?########"),
    "LY": dict(license_formats="##-######"),
    # ------------------------------------------------------------------ Middle East and Asia
    "SA": dict(license_formats="#### ???", passport_formats="?#######"),
    # Districts of Abu Dhabi and Dubai.
    "AE": dict(license_formats="? #####|## #####|?? #####",
               drop_cities="مصفح|مدينة خليفة أ|مدينة خليفة ب|مدينة خليفة|الشامخة|بني ياس|مدينة بني ياس|المرور|جميرا"
                           "|ديرة|بر دبي|الكرامة|الصفا|البرشاء|الخوانيج|القوز|ند الحمر|مردف"),
    "KW": dict(license_formats="##/#####"),
    # Doha's zones stand in the gazetteer as places.
    "QA": dict(license_formats="######",
               drop_cities="المطار العتيق|الثمامة|الدفنة|المرخية|المنصورة|الغرافة|السد|الوعب|المعمورة|بن محمود"
                           "|الزعيم|مدينة خليفة|الهلال|نجمة|فريج بن محمود|روضة الخيل|المنتزه|الدوحة الجديدة"),
    "BH": dict(license_formats="######"),
    "OM": dict(license_formats="##### ??"),
    # Towns of ten thousand people and more: the gazetteer's smaller places there are villages.
    "JO": dict(license_formats="##-#####", min_pop=10000),
    "SY": dict(min_pop=10000),
    "LB": dict(license_formats="? ######"),
    # Parts of Jerusalem and Tel Aviv-Yafo.
    "IL": dict(drop_cities="מערב ירושלים|מזרח ירושלים|יפו",
               license_formats="###-##-###|##-###-##", passport_formats="########"),
    "IR": dict(license_formats="## ب ### - ##|## ج ### - ##|## د ### - ##|## س ### - ##|## ص ### - ##|## ط ### - ##"
                               "|## ق ### - ##|## ل ### - ##|## م ### - ##|## ن ### - ##|## و ### - ##|## ی ### - ##",
               passport_formats="?########"),
    "PK": dict(license_formats="???-####|??-###|LEA-####|ICT-####", passport_formats="??#######"),
    "IN": dict(license_formats="MH ## ?? ####|DL #? ?? ####|KA ## ?? ####|TN ## ?? ####|UP ## ?? ####|GJ ## ?? ####"
                               "|WB ## ?? ####|AP ## ?? ####|TS ## ?? ####|KL ## ?? ####|RJ ## ?? ####|PB ## ?? ####",
               passport_formats="?#######"),
    "BD": dict(license_formats="ঢাকা মেট্রো-গ ##-####|ঢাকা মেট্রো-খ ##-####|চট্ট মেট্রো-গ ##-####",
               passport_formats="??#######"),
    "LK": dict(license_formats="??? ####|??-####", passport_formats="N#######"),
    "NP": dict(license_formats="बा %# च ####|बा %# प ####"),
    "CN": dict(license_formats="京?·#####|沪?·#####|粤?·#####|苏?·#####|浙?·#####|川?·#####|鲁?·#####|豫?·#####"
                               "|鄂?·#####|湘?·#####",
               passport_formats="E########|EA#######",
               # Hong Kong and Macau have their own addresses and postal systems.
               drop_states="澳门|香港|台湾|MO|HK|TW"),
    "TW": dict(license_formats="???-####", passport_formats="#########",
               address_formats="{{postcode}}\n{{city}}{{street_address}}"),
    "JP": dict(license_formats="品川 %## あ ##-##|横浜 %## さ ##-##|なにわ %## に ##-##|名古屋 %## た ##-##"
                               "|札幌 %## ま ##-##|福岡 %## せ ##-##|練馬 %## ね ##-##|大阪 %## と ##-##",
               passport_formats="??#######",
               address_formats="〒{{postcode}}\n{{state}}{{city}}{{street_address}}"
                               "|〒{{postcode}} {{state}}{{city}}{{street_address}}"),
    "KR": dict(license_formats="##가 ####|##나 ####|###다 ####|##라 ####|##마 ####|##거 ####|###너 ####|##더 ####"
                               "|##러 ####|##머 ####|##버 ####|##서 ####|##어 ####|##저 ####|##고 ####|##노 ####"
                               "|##도 ####|##로 ####|##모 ####|##보 ####|##소 ####|##오 ####|##조 ####|##구 ####"
                               "|##누 ####|##두 ####|##루 ####|##무 ####|##부 ####|##수 ####|##우 ####|##주 ####",
               passport_formats="M########",
               # The town line is the city, the metropolitan cities written in full
               # (서울특별시); a province drawn on its own beside it would not match.
               address_formats="{{city}} {{street_address}}\n{{postcode}}"),
    "TH": dict(license_formats="กข ####|กท ####|ขก ####|%ขค ####|งจ ####|ฉช ####|%กก ####", passport_formats="??#######"),
    "VN": dict(license_formats="%#?-###.##|%#?-####", passport_formats="?########"),
    "ID": dict(license_formats="B #### ???|D #### ??|L #### ??|AB #### ??|N #### ??|B #### ??", passport_formats="?#######"),
    "MY": dict(license_formats="W?? ####|B?? ####|J?? ####|P?? ####|V?? ####", passport_formats="?########"),
    # Compostela Valley is Davao de Oro since 2019.
    "PH": dict(license_formats="??? ####|??? ###", passport_formats="P#######?",
               state_rename={"Compostela Valley": "Davao de Oro"}),
    "SG": dict(license_formats="S?? ####?", passport_formats="?#######?"),
    "KH": dict(license_formats="%?-####"),
    "MN": dict(license_formats="####УБ?"),
    "AU": dict(license_formats="??-##-??|#??-#??|###-???|???-###", passport_formats="?#######|??#######",
               state_abbr_in_address=True,
               # Jervis Bay Territory has a few hundred people and no addresses of its own.
               drop_states="Jervis Bay Territory|JBT"),
    "NZ": dict(license_formats="???###", passport_formats="??######"),
}

# Towns written in a language that the word-frequency tables do not cover, from general
# knowledge of their names in that language.
_CITIES_GA = ("Baile Átha Cliath|Corcaigh|Luimneach|Gaillimh|Port Láirge|Dún Dealgan|Droichead Átha|Sord|Ceatharlach"
              "|Cill Chainnigh|An Nás|Trá Lí|Sligeach|Loch Garman|An Uaimh|Baile Átha Luain|Cill Airne|Ceanannas"
              "|Leitir Ceanainn|Inis|Tulach Mhór|Port Laoise|An Muileann gCearr|Caisleán an Bharraigh|Cluain Meala"
              "|Dún Garbhán|Bré|Dún Laoghaire|Tamhlacht|Leamhcán|Baile Bhlainséir|An Cabhán|Muineachán|Baile Átha Í"
              "|Ros Comáin|Carraig Mhachaire Rois|Cill Dara|Béal an Átha|An Clochán|Dún na nGall|Ceann Toirc|Mala"
              "|An Daingean|An Cóbh|Eochaill|Ros Cré|Dún Búinne|Maigh Nuad|An Charraig Dhubh|Cathair na Mart|Tuaim"
              "|Baile Locha Riach|Inis Córthaidh|Ceann Eich|Mainistir Fhear Maí|Ráth Luirc|Droichead na Bandan|Cionn tSáile")
_CITIES_CY = ("Caerdydd|Abertawe|Casnewydd|Wrecsam|Pen-y-bont ar Ogwr|Caerffili|Llanelli|Merthyr Tudful|Y Barri"
              "|Aberdâr|Castell-nedd|Port Talbot|Pontypridd|Cwmbrân|Bangor|Caernarfon|Aberystwyth|Caerfyrddin"
              "|Hwlffordd|Y Rhyl|Llandudno|Bae Colwyn|Yr Wyddgrug|Dinbych|Y Fenni|Trefynwy|Aberhonddu|Y Drenewydd"
              "|Llandrindod|Dolgellau|Pwllheli|Porthmadog|Caergybi|Llangefni|Biwmares|Conwy|Rhuthun|Llangollen"
              "|Treffynnon|Y Fflint|Cei Connah|Bwcle|Prestatyn|Abergele|Aberteifi|Llanbedr Pont Steffan"
              "|Castellnewydd Emlyn|Hendy-gwyn|Dinbych-y-pysgod|Penfro|Aberdaugleddau|Abergwaun|Rhydaman"
              "|Glynebwy|Tredegar|Pont-y-pŵl|Casgwent|Y Bont-faen|Maesteg|Porthcawl|Tonypandy|Treorci")
_CITIES_EU = ("Bilbo|Donostia|Gasteiz|Barakaldo|Getxo|Irun|Portugalete|Santurtzi|Basauri|Errenteria|Leioa|Sestao"
              "|Durango|Eibar|Erandio|Zarautz|Arrasate|Hernani|Galdakao|Tolosa|Lasarte-Oria|Amorebieta-Etxano"
              "|Bergara|Beasain|Iruña|Lizarra|Tutera|Laudio|Mungia|Bermeo|Gernika-Lumo|Azpeitia|Hondarribia|Oñati"
              "|Elgoibar|Pasaia|Andoain|Ermua|Lekeitio|Ondarroa|Sopela|Zumaia|Azkoitia|Ordizia|Urretxu|Zumarraga"
              "|Agurain|Amurrio|Berriozar|Burlata|Atarrabia|Barañain|Zizur Nagusia|Lizarraga|Altsasu|Lesaka")
_CITIES_GL = ("A Coruña|Vigo|Ourense|Lugo|Santiago de Compostela|Pontevedra|Ferrol|Narón|Vilagarcía de Arousa|Oleiros"
              "|Arteixo|Carballo|Redondela|Ames|Culleredo|Cangas|Marín|Ponteareas|Lalín|A Estrada|Ribeira"
              "|Monforte de Lemos|Viveiro|Sanxenxo|O Porriño|Betanzos|Vilalba|O Carballiño|Verín|Xinzo de Limia"
              "|Noia|Boiro|Moaña|Baiona|Tui|Cambre|Ordes|Bueu|Poio|Nigrán|Mos|Gondomar|Sada|Teo|Bergondo|Cee"
              "|Burela|Foz|Ribadeo|Sarria|Chantada|O Barco de Valdeorras|A Rúa|Celanova|Allariz|Padrón|Melide")
_CITIES_SQ = ("Tiranë|Durrës|Vlorë|Elbasan|Shkodër|Fier|Korçë|Berat|Lushnjë|Pogradec|Kavajë|Gjirokastër|Sarandë|Laç"
              "|Kukës|Lezhë|Patos|Peshkopi|Kuçovë|Krujë|Burrel|Librazhd|Tepelenë|Gramsh|Poliçan|Bulqizë|Përmet"
              "|Ballsh|Rrëshen|Mamurras|Çorovodë|Himarë|Delvinë|Ersekë|Bilisht|Divjakë|Rrogozhinë|Cërrik|Peqin"
              "|Shijak|Vorë|Kamëz|Fushë-Krujë|Maliq|Koplik|Pukë|Bajram Curri|Memaliaj|Konispol|Ksamil|Selenicë")
_CITIES_AZ = ("Bakı|Gəncə|Sumqayıt|Mingəçevir|Şirvan|Naxçıvan|Lənkəran|Şəki|Yevlax|Xankəndi|Qəbələ|Quba|Xaçmaz"
              "|Şamaxı|Salyan|Ağdam|Bərdə|Zaqatala|Qusar|Göyçay|Masallı|Ağcabədi|İmişli|Sabirabad|Şəmkir|Tovuz"
              "|Qazax|Astara|Cəlilabad|Ağdaş|Biləsuvar|Kürdəmir|Saatlı|Zərdab|Ucar|Hacıqabul|Xırdalan|Balakən"
              "|Neftçala|Lerik|Yardımlı|Qax|Oğuz|İsmayıllı|Siyəzən|Şabran|Goranboy|Tərtər|Füzuli|Şuşa|Ordubad")
_CITIES_UZ = ("Toshkent|Samarqand|Namangan|Andijon|Buxoro|Nukus|Qarshi|Farg‘ona|Qo‘qon|Marg‘ilon|Chirchiq|Jizzax"
              "|Urganch|Termiz|Navoiy|Olmaliq|Angren|Bekobod|Shahrisabz|Xiva|Guliston|Denov|Kattaqo‘rg‘on|Chust"
              "|Asaka|Zarafshon|Yangiyo‘l|Kogon|Xonqa|Quvasoy|Rishton|Uchqo‘rg‘on|Beruniy|To‘rtko‘l|Chimboy"
              "|Shirin|Yangiyer|Kosonsoy|Oltiariq|Quva|Piskent|Parkent|G‘ijduvon|Kitob|Qo‘ng‘irot|Xo‘jayli|Sirdaryo")
_CITIES_TK = ("Aşgabat|Türkmenabat|Daşoguz|Mary|Balkanabat|Baýramaly|Türkmenbaşy|Tejen|Abadan|Serdar|Köneürgenç"
              "|Kaka|Gökdepe|Magdanly|Bereket|Änew|Saýat|Gazojak|Atamyrat|Hazar|Seýdi|Baharly|Ýolöten|Murgap"
              "|Sakarçäge|Garabekewül|Halaç|Görogly|Boldumsaz|Gubadag|Tagta|Etrek|Esenguly|Gumdag|Jebel")

# The largest cities of Japan, China, Korea and Taiwan under their current names, with
# the administrative suffix they are addressed with (the gazetteer gives bare names and
# wards, and no rule can tell a city from a ward).
_CITIES_JA = ("札幌市|仙台市|さいたま市|千葉市|横浜市|川崎市|相模原市|新潟市|静岡市|浜松市|名古屋市|京都市|大阪市|堺市"
              "|神戸市|岡山市|広島市|北九州市|福岡市|熊本市|旭川市|函館市|青森市|八戸市|盛岡市|秋田市|山形市|福島市"
              "|郡山市|いわき市|水戸市|つくば市|宇都宮市|前橋市|高崎市|川越市|川口市|越谷市|所沢市|春日部市|船橋市"
              "|松戸市|柏市|市川市|八王子市|町田市|府中市|調布市|立川市|横須賀市|藤沢市|平塚市|茅ヶ崎市|厚木市|富山市"
              "|金沢市|福井市|甲府市|長野市|松本市|岐阜市|豊橋市|岡崎市|豊田市|一宮市|春日井市|津市|四日市市|大津市"
              "|高槻市|枚方市|東大阪市|豊中市|吹田市|姫路市|西宮市|尼崎市|明石市|奈良市|和歌山市|鳥取市|松江市|倉敷市"
              "|福山市|呉市|下関市|山口市|徳島市|高松市|松山市|高知市|久留米市|佐賀市|長崎市|佐世保市|大分市|宮崎市"
              "|鹿児島市|那覇市|沖縄市|帯広市|釧路市|苫小牧市|弘前市|上越市|長岡市|沼津市|富士市|浦安市|鎌倉市"
              "|小田原市|日立市|太田市|伊勢崎市|草加市|熊谷市")
_CITIES_ZH_HANS = ("北京市|上海市|天津市|重庆市|广州市|深圳市|成都市|武汉市|杭州市|南京市|西安市|苏州市|郑州市|长沙市"
                   "|东莞市|沈阳市|青岛市|合肥市|佛山市|宁波市|昆明市|济南市|哈尔滨市|大连市|福州市|厦门市|长春市"
                   "|石家庄市|南宁市|贵阳市|南昌市|太原市|无锡市|温州市|泉州市|乌鲁木齐市|兰州市|常州市|南通市|徐州市"
                   "|绍兴市|嘉兴市|金华市|台州市|烟台市|潍坊市|临沂市|唐山市|保定市|邯郸市|洛阳市|南阳市|赣州市|惠州市"
                   "|中山市|珠海市|江门市|汕头市|湛江市|茂名市|海口市|三亚市|呼和浩特市|包头市|银川市|西宁市|拉萨市"
                   "|柳州市|桂林市|遵义市|绵阳市|宜宾市|南充市|襄阳市|宜昌市|岳阳市|衡阳市|株洲市|芜湖市|蚌埠市|扬州市"
                   "|盐城市|淮安市|镇江市|湖州市|淄博市|济宁市|威海市|大庆市|齐齐哈尔市|吉林市|鞍山市|大同市|秦皇岛市"
                   "|廊坊市|沧州市|九江市|上饶市|漳州市|莆田市|宝鸡市|咸阳市|天水市|十堰市|吴忠市")
_CITIES_KO = ("서울특별시|부산광역시|인천광역시|대구광역시|대전광역시|광주광역시|울산광역시|세종특별자치시|수원시|용인시"
              "|고양시|창원시|성남시|화성시|청주시|부천시|남양주시|전주시|천안시|안산시|김해시|평택시|안양시|시흥시"
              "|파주시|포항시|김포시|의정부시|제주시|광명시|원주시|하남시|구미시|진주시|아산시|양산시|익산시|춘천시"
              "|경산시|군산시|여수시|순천시|거제시|목포시|강릉시|충주시|이천시|오산시|양주시|안성시|구리시|서귀포시"
              "|안동시|경주시|포천시|의왕시|김천시|통영시|제천시|사천시|논산시|공주시|정읍시|여주시|보령시|영주시"
              "|동해시|속초시|서산시|당진시|밀양시|상주시|영천시|나주시|남원시|김제시|광양시|동두천시|과천시|삼척시"
              "|태백시|문경시|계룡시")
_CITIES_ZH_HANT = ("台北市|新北市|桃園市|台中市|台南市|高雄市|基隆市|新竹市|嘉義市|竹北市|苗栗市|頭份市|彰化市|員林市"
                   "|南投市|斗六市|太保市|朴子市|屏東市|宜蘭市|花蓮市|台東市|馬公市")

_CITIES_MN = ("Улаанбаатар|Эрдэнэт|Дархан|Чойбалсан|Мөрөн|Баянхонгор|Улаангом|Ховд|Арвайхээр|Өлгий|Даланзадгад"
              "|Сүхбаатар|Өндөрхаан|Цэцэрлэг|Сайншанд|Зуунхараа|Баруун-Урт|Алтай|Булган|Зуунмод|Улиастай"
              "|Мандалговь|Чойр|Хархорин|Налайх|Багануур|Шарынгол|Бэрх|Замын-Үүд|Хатгал|Бор-Өндөр|Эрдэнэцагаан")

_CITIES_SG = ("Ang Mo Kio|Bedok|Bishan|Bukit Batok|Bukit Merah|Bukit Panjang|Bukit Timah|Choa Chu Kang|Clementi"
              "|Geylang|Hougang|Jurong East|Jurong West|Kallang|Marine Parade|Pasir Ris|Punggol|Queenstown|Sembawang"
              "|Sengkang|Serangoon|Tampines|Toa Payoh|Woodlands|Yishun|Novena|Tanglin|Outram|Changi|Bukit Timah")

# First-level divisions written in the locale's language where the sources give them only in
# the Latin alphabet or in another language.
_STATES = {
    "ar_SA": "الرياض|مكة المكرمة|المدينة المنورة|القصيم|المنطقة الشرقية|عسير|تبوك|حائل|الحدود الشمالية|جازان|نجران"
             "|الباحة|الجوف",
    "ar_BH": "العاصمة|المحرق|الشمالية|الجنوبية",
    "ar_DZ": "الجزائر|وهران|قسنطينة|عنابة|البليدة|سطيف|باتنة|تلمسان|بجاية|تيزي وزو|بسكرة|الشلف|ورقلة|سكيكدة|جيجل"
             "|المدية|مستغانم|الأغواط|غرداية|بشار|تيارت|سيدي بلعباس|بومرداس|تيبازة|الوادي",
    "ar_IQ": "بغداد|البصرة|نينوى|أربيل|النجف|كربلاء|كركوك|الأنبار|ديالى|صلاح الدين|بابل|واسط|ذي قار|ميسان|المثنى"
             "|القادسية|دهوك|السليمانية",
    "ar_JO": "عمان|إربد|الزرقاء|البلقاء|المفرق|الكرك|مادبا|جرش|عجلون|العقبة|معان|الطفيلة",
    "ar_KW": "العاصمة|حولي|الفروانية|الأحمدي|الجهراء|مبارك الكبير",
    "ar_LB": "بيروت|جبل لبنان|الشمال|الجنوب|البقاع|النبطية|عكار|بعلبك الهرمل",
    "ar_LY": "طرابلس|بنغازي|مصراتة|الزاوية|سبها|الجبل الأخضر|درنة|سرت|الجفرة|الكفرة|مرزق|الواحات|غريان|الخمس|زليتن",
    "ar_MA": "الدار البيضاء سطات|الرباط سلا القنيطرة|فاس مكناس|مراكش آسفي|طنجة تطوان الحسيمة|سوس ماسة|الشرق"
             "|بني ملال خنيفرة|درعة تافيلالت|كلميم واد نون|العيون الساقية الحمراء|الداخلة وادي الذهب",
    "ar_OM": "مسقط|ظفار|مسندم|البريمي|الداخلية|شمال الباطنة|جنوب الباطنة|شمال الشرقية|جنوب الشرقية|الظاهرة|الوسطى",
    "ar_PS": "القدس|رام الله والبيرة|بيت لحم|الخليل|نابلس|جنين|طولكرم|قلقيلية|سلفيت|طوباس|أريحا|غزة|شمال غزة"
             "|دير البلح|خان يونس|رفح",
    "ar_QA": "الدوحة|الريان|الوكرة|الخور|الشمال|أم صلال|الضعاين|الشيحانية",
    "ar_SY": "دمشق|ريف دمشق|حلب|حمص|حماة|اللاذقية|طرطوس|إدلب|دير الزور|الرقة|الحسكة|درعا|السويداء|القنيطرة",
    "ar_TN": "تونس|أريانة|بن عروس|منوبة|نابل|زغوان|بنزرت|باجة|جندوبة|الكاف|سليانة|سوسة|المنستير|المهدية|صفاقس"
             "|القيروان|القصرين|سيدي بوزيد|قابس|مدنين|تطاوين|قفصة|توزر|قبلي",
    "el_GR": "Ανατολική Μακεδονία και Θράκη|Κεντρική Μακεδονία|Δυτική Μακεδονία|Ήπειρος|Θεσσαλία|Ιόνια Νησιά"
             "|Δυτική Ελλάδα|Στερεά Ελλάδα|Αττική|Πελοπόννησος|Βόρειο Αιγαίο|Νότιο Αιγαίο|Κρήτη",
    "el_CY": "Λευκωσία|Λεμεσός|Λάρνακα|Αμμόχωστος|Πάφος|Κερύνεια",
    "be_BY": "Брэсцкая вобласць|Віцебская вобласць|Гомельская вобласць|Гродзенская вобласць|Магілёўская вобласць"
             "|Мінская вобласць|Мінск",
    "kk_KZ": "Ақмола облысы|Ақтөбе облысы|Алматы облысы|Атырау облысы|Батыс Қазақстан облысы|Жамбыл облысы"
             "|Қарағанды облысы|Қостанай облысы|Қызылорда облысы|Маңғыстау облысы|Павлодар облысы"
             "|Солтүстік Қазақстан облысы|Түркістан облысы|Шығыс Қазақстан облысы|Абай облысы|Жетісу облысы"
             "|Ұлытау облысы|Астана|Алматы|Шымкент",
    "ky_KG": "Баткен облусу|Жалал-Абад облусу|Ысык-Көл облусу|Нарын облусу|Ош облусу|Талас облусу|Чүй облусу|Бишкек|Ош",
    "tg_TJ": "вилояти Суғд|вилояти Хатлон|Вилояти Мухтори Кӯҳистони Бадахшон|ноҳияҳои тобеи ҷумҳурӣ|шаҳри Душанбе",
    "mn_MN": "Архангай|Баян-Өлгий|Баянхонгор|Булган|Говь-Алтай|Говьсүмбэр|Дархан-Уул|Дорноговь|Дорнод|Дундговь"
             "|Завхан|Орхон|Өвөрхангай|Өмнөговь|Сүхбаатар|Сэлэнгэ|Төв|Увс|Ховд|Хөвсгөл|Хэнтий|Улаанбаатар",
    "mk_MK": "Скопски регион|Пелагониски регион|Полошки регион|Источен регион|Југозападен регион|Југоисточен регион"
             "|Вардарски регион|Североисточен регион",
    "ur_PK": "پنجاب|سندھ|خیبر پختونخوا|بلوچستان|گلگت بلتستان|آزاد کشمیر|اسلام آباد",
    "ps_AF": "کابل|کندهار|هرات|ننګرهار|بلخ|کندز|هلمند|پکتیا|غزني|خوست|لغمان|کونړ|بدخشان|تخار|بغلان|پروان|کاپيسا"
             "|لوګر|وردګ|بامیان|زابل|اروزګان|فراه|نیمروز|بادغیس|فاریاب|جوزجان|سرپل|سمنګان|غور|دایکندي|نورستان"
             "|پنجشیر|پکتیکا",
    "my_MM": "ရန်ကုန်တိုင်းဒေသကြီး|မန္တလေးတိုင်းဒေသကြီး|ပဲခူးတိုင်းဒေသကြီး|စစ်ကိုင်းတိုင်းဒေသကြီး|မကွေးတိုင်းဒေသကြီး"
             "|ဧရာဝတီတိုင်းဒေသကြီး|တနင်္သာရီတိုင်းဒေသကြီး|ကချင်ပြည်နယ်|ကယားပြည်နယ်|ကရင်ပြည်နယ်|ချင်းပြည်နယ်"
             "|မွန်ပြည်နယ်|ရခိုင်ပြည်နယ်|ရှမ်းပြည်နယ်|နေပြည်တော်",
    "ne_NP": "कोशी प्रदेश|मधेश प्रदेश|बागमती प्रदेश|गण्डकी प्रदेश|लुम्बिनी प्रदेश|कर्णाली प्रदेश|सुदूरपश्चिम प्रदेश",
    "si_LK": "බස්නාහිර පළාත|මධ්‍යම පළාත|දකුණු පළාත|උතුරු පළාත|නැගෙනහිර පළාත|වයඹ පළාත|උතුරු මැද පළාත|ඌව පළාත"
             "|සබරගමුව පළාත",
    "bn_BD": "ঢাকা বিভাগ|চট্টগ্রাম বিভাগ|রাজশাহী বিভাগ|খুলনা বিভাগ|বরিশাল বিভাগ|সিলেট বিভাগ|রংপুর বিভাগ|ময়মনসিংহ বিভাগ",
    "bn_IN": "পশ্চিমবঙ্গ",
    "ta_IN": "தமிழ்நாடு|தமிழ்நாடு|தமிழ்நாடு|புதுச்சேரி",
    "te_IN": "ఆంధ్రప్రదేశ్|తెలంగాణ",
    "mr_IN": "महाराष्ट्र",
    "gu_IN": "ગુજરાત",
    "kn_IN": "ಕರ್ನಾಟಕ",
    "ml_IN": "കേരളം",
    "pa_IN": "ਪੰਜਾਬ",
    "am_ET": "አዲስ አበባ|አፋር|አማራ|ቤኒሻንጉል ጉሙዝ|ድሬ ዳዋ|ጋምቤላ|ሐረሪ|ኦሮሚያ|ሶማሌ|ትግራይ|ሲዳማ|ደቡብ ምዕራብ ኢትዮጵያ"
             "|ማዕከላዊ ኢትዮጵያ|ደቡብ ኢትዮጵያ",
    "km_KH": "ភ្នំពេញ|បាត់ដំបង|សៀមរាប|កំពង់ចាម|កណ្ដាល|តាកែវ|ព្រៃវែង|ស្វាយរៀង|កំពត|កែប|ព្រះសីហនុ|កោះកុង|ពោធិ៍សាត់"
             "|កំពង់ឆ្នាំង|កំពង់ស្ពឺ|កំពង់ធំ|ក្រចេះ|ស្ទឹងត្រែង|រតនគិរី|មណ្ឌលគិរី|ព្រះវិហារ|ឧត្ដរមានជ័យ|បន្ទាយមានជ័យ"
             "|ប៉ៃលិន|ត្បូងឃ្មុំ",
    "fr_BE": "Anvers|Brabant flamand|Brabant wallon|Flandre-Occidentale|Flandre-Orientale|Hainaut|Liège|Limbourg"
             "|Luxembourg|Namur|Bruxelles-Capitale",
    "nl_BE": "Antwerpen|Vlaams-Brabant|Waals-Brabant|West-Vlaanderen|Oost-Vlaanderen|Henegouwen|Luik|Limburg"
             "|Luxemburg|Namen|Brussel",
    "fr_FR": "Auvergne-Rhône-Alpes|Bourgogne-Franche-Comté|Bretagne|Centre-Val de Loire|Corse|Grand Est"
             "|Hauts-de-France|Île-de-France|Normandie|Nouvelle-Aquitaine|Occitanie|Pays de la Loire"
             "|Provence-Alpes-Côte d'Azur|Guadeloupe|Martinique|Guyane|La Réunion|Mayotte",
    "sv_SE": "Stockholms län|Uppsala län|Södermanlands län|Östergötlands län|Jönköpings län|Kronobergs län|Kalmar län"
             "|Gotlands län|Blekinge län|Skåne län|Hallands län|Västra Götalands län|Värmlands län|Örebro län"
             "|Västmanlands län|Dalarnas län|Gävleborgs län|Västernorrlands län|Jämtlands län|Västerbottens län"
             "|Norrbottens län",
    "ca_ES": "Barcelona|Girona|Lleida|Tarragona|València|Alacant|Castelló|Illes Balears",
    "eu_ES": "Araba|Bizkaia|Gipuzkoa|Nafarroa",
    "gl_ES": "A Coruña|Lugo|Ourense|Pontevedra",
    "cy_GB": "Cymru|Lloegr|Yr Alban|Gogledd Iwerddon",
    "ar_AE": "أبوظبي|دبي|الشارقة|عجمان|أم القيوين|رأس الخيمة|الفجيرة",
    "he_IL": "הדרום|חיפה|ירושלים|המרכז|תל אביב|הצפון",
    "ka_GE": "აფხაზეთი|აჭარა|გურია|იმერეთი|კახეთი|ქვემო ქართლი|მცხეთა-მთიანეთი|რაჭა-ლეჩხუმი და ქვემო სვანეთი"
             "|სამცხე-ჯავახეთი|შიდა ქართლი|სამეგრელო-ზემო სვანეთი|თბილისი",
    "bg_BG": "Благоевград|Бургас|Варна|Велико Търново|Видин|Враца|Габрово|Добрич|Кърджали|Кюстендил|Ловеч|Монтана"
             "|Пазарджик|Перник|Плевен|Пловдив|Разград|Русе|Силистра|Сливен|Смолян|София-град|Софийска област"
             "|Стара Загора|Търговище|Хасково|Шумен|Ямбол",
    # The counties since 2024 (Viken, Vestfold og Telemark, Troms og Finnmark were split).
    "no_NO": "Oslo|Rogaland|Møre og Romsdal|Nordland|Østfold|Akershus|Buskerud|Innlandet|Vestfold|Telemark|Agder"
             "|Vestland|Trøndelag|Troms|Finnmark",
    "sw_TZ": "Arusha|Dar es Salaam|Dodoma|Geita|Iringa|Kagera|Katavi|Kigoma|Kilimanjaro|Lindi|Manyara|Mara|Mbeya"
             "|Morogoro|Mtwara|Mwanza|Njombe|Pemba Kaskazini|Pemba Kusini|Pwani|Rukwa|Ruvuma|Shinyanga|Simiyu"
             "|Singida|Songwe|Tabora|Tanga|Unguja Kaskazini|Unguja Kusini|Mjini Magharibi",
    "af_ZA": "Oos-Kaap|Vrystaat|Gauteng|KwaZulu-Natal|Limpopo|Mpumalanga|Noord-Kaap|Noordwes|Wes-Kaap",
    "ga_IE": "Ceatharlach|An Cabhán|An Clár|Corcaigh|Dún na nGall|Baile Átha Cliath|Gaillimh|Ciarraí|Cill Dara"
             "|Cill Chainnigh|Laois|Liatroim|Luimneach|An Longfort|Lú|Maigh Eo|An Mhí|Muineachán|Uíbh Fhailí"
             "|Ros Comáin|Sligeach|Tiobraid Árann|Port Láirge|An Iarmhí|Loch Garman|Cill Mhantáin",
    "de_CH": "Aargau|Appenzell Innerrhoden|Appenzell Ausserrhoden|Bern|Basel-Landschaft|Basel-Stadt|Freiburg|Genf"
             "|Glarus|Graubünden|Jura|Luzern|Neuenburg|Nidwalden|Obwalden|St. Gallen|Schaffhausen|Solothurn|Schwyz"
             "|Thurgau|Tessin|Uri|Waadt|Wallis|Zug|Zürich",
    "es_PE": "Amazonas|Áncash|Apurímac|Arequipa|Ayacucho|Cajamarca|Callao|Cusco|Huancavelica|Huánuco|Ica|Junín"
             "|La Libertad|Lambayeque|Lima|Loreto|Madre de Dios|Moquegua|Pasco|Piura|Puno|San Martín|Tacna|Tumbes"
             "|Ucayali|Lima Metropolitana",
    # The twelve provinces; Bonaire, Sint Eustatius and Saba are special municipalities, and
    # Aruba, Curaçao and Sint Maarten countries of the Kingdom, none of them a province.
    "nl_NL": "Drenthe|Flevoland|Fryslân|Gelderland|Groningen|Limburg|Noord-Brabant|Noord-Holland|Overijssel"
             "|Utrecht|Zeeland|Zuid-Holland",
    "en_NG": "Abia|Adamawa|Akwa Ibom|Anambra|Bauchi|Bayelsa|Benue|Borno|Cross River|Delta|Ebonyi|Edo|Ekiti|Enugu"
             "|Federal Capital Territory|Gombe|Imo|Jigawa|Kaduna|Kano|Katsina|Kebbi|Kogi|Kwara|Lagos|Nasarawa"
             "|Niger|Ogun|Ondo|Osun|Oyo|Plateau|Rivers|Sokoto|Taraba|Yobe|Zamfara",
}

LOCALE_OVERRIDES = {
    "en_SG": dict(cities=_CITIES_SG),
    "ja_JP": dict(cities=_CITIES_JA),
    "zh_CN": dict(cities=_CITIES_ZH_HANS),
    "ko_KR": dict(cities=_CITIES_KO),
    "zh_TW": dict(cities=_CITIES_ZH_HANT),
    "es_GT": dict(city_rename={"Guatemala City": "Ciudad de Guatemala"}),
    # Colombian addresses give the street's number and the cross street's ("Calle 45 # 12-34").
    "es_CO": dict(city_rename={"Girardot City": "Girardot"},
                  street_address_formats="Calle {{building_number}} # {{building_number}}-{{building_number}}"
                                         "|Carrera {{building_number}} # {{building_number}}-{{building_number}}"
                                         "|Transversal {{building_number}} # {{building_number}}-{{building_number}}"
                                         "|Diagonal {{building_number}} # {{building_number}}-{{building_number}}"
                                         "|{{street_name}} # {{building_number}}-{{building_number}}"),
    "my_MM": dict(cities="ရန်ကုန်|မန္တလေး|နေပြည်တော်|မော်လမြိုင်|ပုသိမ်|ပဲခူး|မုံရွာ|စစ်ကိုင်း|မြစ်ကြီးနား|တောင်ကြီး"
                         "|လားရှိုး|မိတ္ထီလာ|မကွေး|ပြည်|ထားဝယ်|မြိတ်|ကော့သောင်း|စစ်တွေ|ဟင်္သာတ|ပျဉ်းမနား|သထုံ"
                         "|မြဝတီ|ဘားအံ|ကလေး|ပခုက္ကူ|ရမည်းသင်း|တောင်ငူ|ဖျာပုံ|မအူပင်|မြောင်းမြ|ပြင်ဦးလွင်"
                         "|ကျောက်ဆည်|ကျိုက်လတ်|သာယာဝတီ|အင်းစိန်|ချောက်|ကျောက်ပန်းတောင်း|မိုးကုတ်|ကလေးဝ|ဒေးဒရဲ"),
    "vi_VN": dict(city_rename={"Ho Chi Minh City": "Thành phố Hồ Chí Minh"}),
    "id_ID": dict(city_rename={"Jambi City": "Kota Jambi"}),
    "es_PR": dict(states="Adjuntas|Aguada|Aguadilla|Aguas Buenas|Aibonito|Añasco|Arecibo|Arroyo|Barceloneta"
                         "|Barranquitas|Bayamón|Cabo Rojo|Caguas|Camuy|Canóvanas|Carolina|Cataño|Cayey|Ceiba|Ciales"
                         "|Cidra|Coamo|Comerío|Corozal|Culebra|Dorado|Fajardo|Florida|Guánica|Guayama|Guayanilla"
                         "|Guaynabo|Gurabo|Hatillo|Hormigueros|Humacao|Isabela|Jayuya|Juana Díaz|Juncos|Lajas|Lares"
                         "|Las Marías|Las Piedras|Loíza|Luquillo|Manatí|Maricao|Maunabo|Mayagüez|Moca|Morovis"
                         "|Naguabo|Naranjito|Orocovis|Patillas|Peñuelas|Ponce|Quebradillas|Rincón|Río Grande"
                         "|Sabana Grande|Salinas|San Germán|San Juan|San Lorenzo|San Sebastián|Santa Isabel"
                         "|Toa Alta|Toa Baja|Trujillo Alto|Utuado|Vega Alta|Vega Baja|Vieques|Villalba|Yabucoa|Yauco",
                  states_abbr="PR"),
    "fr_MC": dict(cities="Monaco|Monte-Carlo|La Condamine|Fontvieille|Moneghetti|Larvotto|Saint-Roman|La Rousse"
                         "|Les Révoires|Jardin Exotique|Saint-Michel|La Colle|Ravin de Sainte-Dévote"),
    # Languages of part of a country: the towns of that part.
    "ca_ES": dict(admin1="56 07 60", city_rivals="en es"),
    # Swedish names of Finnish towns are often unlike the Finnish ones (Åbo, Turku).
    "sv_FI": dict(city_rivals="en fi", city_min_sim=0.0),
    "eu_ES": dict(cities=_CITIES_EU),
    "gl_ES": dict(cities=_CITIES_GL),
    "ga_IE": dict(cities=_CITIES_GA),
    "cy_GB": dict(cities=_CITIES_CY),
    "sq_AL": dict(cities=_CITIES_SQ),
    "az_AZ": dict(cities=_CITIES_AZ),
    "uz_UZ": dict(cities=_CITIES_UZ),
    "tk_TM": dict(cities=_CITIES_TK),
    "mn_MN": dict(cities=_CITIES_MN),
    # Belarusian names where the gazetteer gives the Russian or Ukrainian spelling.
    "be_BY": dict(city_rename={"Горад Смалявічы": "Смалявічы", "Горад Жодзіна": "Жодзіна", "Светлогорск": "Светлагорск",
                               "Калинковичи": "Калінкавічы", "Фаниполь": "Фаніпаль", "Новогрудок": "Навагрудак",
                               "Новополоцк": "Наваполацк", "Полоцк": "Полацк", "Бобруйск": "Бабруйск",
                               "Солігорськ": "Салігорск", "Логойск": "Лагойск", "Асіпоповічы": "Асіповічы",
                               "Новолукомль": "Новалукомль", "Дятлово": "Дзятлава", "Городок": "Гарадок",
                               "Червень": "Чэрвень", "Вороново": "Воранава", "Россоны": "Расоны",
                               "Коханово": "Коханава", "Ошмяны": "Ашмяны", "Круглое": "Круглае"},
                  drop_cities="Каралін|Константиново"),
    "ar_MA": dict(city_rename={"سلطات": "سطات", "سدي قاسم": "سيدي قاسم", "ابي الجعد (البلدية)": "أبي الجعد"}),
    "ar_DZ": dict(city_rename={"ولاية سعيدة": "سعيدة", "دائرة عين مران": "عين مران"}),
    "ar_OM": dict(city_rename={"والاية عبري": "عبري"}),
    "ru_RU": dict(city_rename={"Санкт Петербург": "Санкт-Петербург"}),
    "sr_RS": dict(city_rename={"Сирмијум": "Сремска Митровица", "Лиг": "Љиг", "Општина Љиг": "Љиг",
                               "Општина Љубовија": "Љубовија", "Општина Пећинци": "Пећинци"}),
    # Astana again since 2022; Kazakh spellings where the gazetteer gives the Russian one.
    # The gazetteer has no Kazakh alternate for these: its name is the Russian one.
    "kk_KZ": dict(city_rename={"Нұр-Сұлтан": "Астана", "Актөбе": "Ақтөбе", "Актау": "Ақтау", "Шалкар": "Шалқар",
                               "Байқониур": "Байқоңыр", "Темиртау": "Теміртау", "Сарқант": "Сарқан",
                               "Степногорск": "Степногор", "Жетысай": "Жетісай", "Иссиқ": "Есік", "Урджар": "Үржар",
                               "Державинск": "Державин", "Индербор": "Индер", "Темирлановка": "Темірлан",
                               "Саксаульский": "Сексеуіл", "Иртышск": "Ертіс", "Фёдоровка": "Федоров",
                               "Осакаровка": "Осакаров", "Ленгер": "Ленгір", "Булаево": "Булаев",
                               "Шубарши": "Шұбаршы", "Емба": "Ембі", "Байганин": "Байғанин"},
                  # Lugovoy is Құлан, which the list already holds.
                  drop_cities="Луговой"),
    # Chișinău with its letters; Grigoriopol as Moldova writes it (the gazetteer gives the
    # Ukrainian form for some towns on the left bank of the Dniester).
    "ro_MD": dict(city_rename={"Chisinau": "Chișinău", "Hryhoriopol": "Grigoriopol"}),
    "mk_MK": dict(city_rename={"Святой Николе": "Свети Николе"}),
    "en_PH": dict(city_rename={"Paranaque City": "Parañaque City", "Paranaque": "Parañaque"}),
    "fil_PH": dict(city_rename={"Paranaque City": "Parañaque City", "Paranaque": "Parañaque"}),
    # Gazetteer names as no one writes them: a district's short form, a genitive, a spelling
    # without its apostrophe or hamza, a Persian letter in Arabic, a note "formerly Bush".
    "es_ES": dict(city_rename={"Santa Lucía": "Santa Lucía de Tirajana"}),
    "it_IT": dict(city_rename={"Cava Dè Tirreni": "Cava de' Tirreni"}),
    "el_GR": dict(city_rename={"Χανίων": "Χανιά"}),
    "he_IL": dict(city_rename={"א טיבה": "טייבה"}),
    "ar_SA": dict(city_rename={"طریف": "طريف"}),
    "ar_EG": dict(city_rename={"ناصر-بوش سابقا": "ناصر"}),
    "da_DK": dict(city_rename={"Smørumnedre": "Smørum"}),
    "lo_LA": dict(city_rename={"ມ. ນາແລ  ຫລວງນາທາ": "ນາແລ"}),
    # Sindhi letters in the gazetteer's Urdu names: the towns as Urdu writes them.
    "ur_PK": dict(city_rename={"امرڪوٽ": "عمرکوٹ", "ٺل": "ٹھل", "ڀوانا": "بھوانہ"}),
    # A hillside hamlet and a Penang housing estate among the towns.
    "ne_NP": dict(drop_cities="भट्टराई डाँडा"),
    "ms_MY": dict(drop_cities="Val Dor"),
    # Streets of towns all over Kenya, not of Dar es Salaam.
    "sw_KE": dict(street_name_formats="Mtaa wa {{last_name}}|Barabara ya {{city}}|Barabara ya {{last_name}}"
                                      "|Barabara ya Moi|Barabara ya Kenyatta|Barabara ya Uhuru|Mtaa wa Jamhuri"
                                      "|Barabara ya Kenyatta|Barabara ya Moi"),
    "tg_TJ": dict(city_rename={"Қӯрғонтеппа": "Бохтар"}),
    # Towns renamed since 2015, under the names that the gazetteer still gives.
    "uk_UA": dict(city_rename={"Кіровоград": "Кропивницький", "Дніпродзержинськ": "Кам'янське", "Артемівськ": "Бахмут",
                               "Стаханов": "Кадіївка", "Красноармійськ": "Покровськ", "Дзержинськ": "Торецьк",
                               "Іллічівськ": "Чорноморськ", "Комсомольськ": "Горішні Плавні", "Котовськ": "Подільськ",
                               "Орджонікідзе": "Покров", "Цюрупинськ": "Олешки", "Щорс": "Сновськ",
                               "Красний Лиман": "Лиман", "Новоград-Волинський": "Звягель",
                               "Переяслав-Хмельницький": "Переяслав", "Франківськ": "Івано-Франківськ",
                               "Хрущов": "Світловодськ", "Свердловськ": "Довжанськ", "Іскоростень": "Коростень",
                               "Володимир-Волинський": "Володимир", "Кадиевка": "Кадіївка",
                               "Каменец-Подольский": "Кам'янець-Подільський"},
                  # City districts that the gazetteer lists as places: a one-word adjective in
                  # -ський or -цький names a district (Деснянський), save the three towns so named.
                  drop_city_rx=r"^(?!Хмельницький$|Кропивницький$|Шептицький$)[^\s-]+(ський|цький)$",
                  drop_cities="Салтівка|Правий Берег|Вергунський|Деснянський|Новозаводський|Центральний"
                              "|Автозаводський|Сихів|Зарічний|Богунія|Ковпаківський|Вільхівський|Лівобережний"
                              "|Центрально-Міський|Гірницький|Чумаківський|Східні квартали|Кіндратівський"
                              "|Кальміуський|Шевченківський|Вознесенський|Жовтневий|Фортеця|Ч|Комиш-Бурун|Крюків"
                              "|Текстильник|Соцмісто|Часткове|Молодіжний|Аршинцеве|Інгулець|Ханжонкове"),
    "bg_BG": dict(city_rename={"Валчедрам": "Вълчедръм"}),
    "fr_CA": dict(admin1="10 13"),
    "nl_BE": dict(admin1="VLG BRU", city_rivals="en fr", city_rename={"Antwerp": "Antwerpen"}),
    "fr_BE": dict(admin1="WAL BRU", city_rivals="en nl"),
    "fr_CH": dict(admin1="GE VD NE JU FR VS", city_rivals="en de"),
    "it_CH": dict(admin1="TI GR", city_rivals="en de fr"),
    "de_CH": dict(admin1="ZH BE LU UR SZ OW NW GL ZG SO BS BL SH AR AI SG GR AG TG", city_rivals="en fr"),
    "ta_IN": dict(admin1="25 22"),
    "te_IN": dict(admin1="02 40"),
    "mr_IN": dict(admin1="16"),
    "gu_IN": dict(admin1="09"),
    "kn_IN": dict(admin1="19"),
    "ml_IN": dict(admin1="13"),
    "pa_IN": dict(admin1="23"),
    # The gazetteer files a few towns of Jharkhand's coal belt under West Bengal.
    "bn_IN": dict(admin1="28", drop_cities="লোয়াবাদ|মুরি|ধানবাদ|ঝরিয়া|সিন্দ্রি|বোকারো|রাঁচি|জামশেদপুর|চাস",
                  extra_cities="জলপাইগুড়ি|কোচবিহার|বালুরঘাট|রায়গঞ্জ|ইংরেজবাজার|পুরুলিয়া|বাঁকুড়া|বিষ্ণুপুর"
                               "|মেদিনীপুর|হলদিয়া|তমলুক|বারাসাত|ব্যারাকপুর|নৈহাটি|শ্রীরামপুর|উত্তরপাড়া|রানাঘাট"
                               "|শান্তিপুর|কাটোয়া|কালনা|রামপুরহাট|আলিপুরদুয়ার|বারুইপুর|জঙ্গিপুর"),
    "hi_IN": dict(admin1="36 35 34 24 07 10 39 38 37 11",
                  # Renamed in 2018 and 2021.
                  city_rename={"इलाहाबाद": "प्रयागराज", "होशंगाबाद": "नर्मदापुरम",
                               # A district's name for its town, and the nukta-less spelling.
                               "कोरबा जिला": "कोरबा", "मुझफ्फरनगर": "मुज़फ़्फ़रनगर"}),
}
for _code, _st in _STATES.items():
    LOCALE_OVERRIDES.setdefault(_code, {})["states"] = _st
