"""Hand-written name lists.

FIRST: given names for the countries that the name dictionary (nam_dict.txt) does not cover,
or covers only in Latin transliteration where the country writes another script. LAST: family
names for every locale. Both are the commonest names of each country as published in its
national statistics and widely reported (birth registers, population registers, telephone
directories), commonest first; the builder weights them (SURNAME_SHARES at the end). For
languages whose surnames inflect by gender, LAST holds a dict with the male ("m") and female
("f") forms, one family in the same place of both.
"""

FIRST = {}
LAST = {}

# ---------------------------------------------------------------------------------------- English-speaking countries

LAST["en_US"] = ("Smith Johnson Williams Brown Jones Garcia Miller Davis Rodriguez Martinez Hernandez Lopez Gonzalez "
                 "Wilson Anderson Thomas Taylor Moore Jackson Martin Lee Perez Thompson White Harris Sanchez Clark "
                 "Ramirez Lewis Robinson Walker Young Allen King Wright Scott Torres Nguyen Hill Flores Green Adams "
                 "Nelson Baker Hall Rivera Campbell Mitchell Carter Roberts Gomez Phillips Evans Turner Diaz Parker "
                 "Cruz Edwards Collins Reyes Stewart Morris Morales Murphy Cook Rogers Gutierrez Ortiz Morgan Cooper "
                 "Peterson Bailey Reed Kelly Howard Ramos Kim Cox Ward Richardson Watson Brooks Chavez Wood James "
                 "Bennett Gray Mendoza Ruiz Hughes Price Alvarez Castillo Sanders Patel Myers Long Ross Foster Jimenez")
LAST["en_GB"] = ("Smith Jones Williams Taylor Brown Davies Evans Wilson Thomas Johnson Roberts Robinson Thompson Wright "
                 "Walker White Edwards Hughes Green Hall Lewis Harris Clarke Patel Jackson Wood Turner Martin Cooper "
                 "Hill Ward Morris Moore Clark Lee King Baker Harrison Morgan Allen James Scott Phillips Watson Davis "
                 "Parker Price Bennett Young Griffiths Mitchell Kelly Cook Carter Richardson Bailey Collins Bell "
                 "Shaw Murphy Miller Cox Richards Khan Marshall Anderson Simpson Ellis Adams Singh Begum Wilkinson "
                 "Foster Chapman Powell Webb Rogers Gray Mason Ali Hunt Hussain Campbell Matthews Owen Palmer Holmes")
LAST["en_IE"] = ("Murphy Kelly O'Sullivan Walsh Smith O'Brien Byrne Ryan O'Connor O'Neill O'Reilly Doyle McCarthy "
                 "Gallagher O'Doherty Kennedy Lynch Murray Quinn Moore McLoughlin O'Carroll Connolly Daly O'Connell "
                 "Wilson Dunne Brennan Burke Collins Campbell Clarke Johnston Hughes O'Farrell Fitzgerald Brown "
                 "Martin Maguire Nolan Flynn Thompson O'Callaghan O'Donnell Duffy Mahony Boyle Healy O'Shea White "
                 "Sweeney Hayes Kavanagh Power McGrath Moran Brady Stewart Casey Foley Fitzpatrick Leary McDonnell")
LAST["en_CA"] = ("Smith Brown Tremblay Martin Roy Wilson MacDonald Gagnon Johnson Taylor Côté Campbell Anderson Leblanc "
                 "Lee Jones White Williams Miller Thompson Gauthier Young Morin Scott Stewart Wong Bouchard Gagné "
                 "Fraser Li Clark Lavoie Fortin Robinson Walker Bélanger Chan Ross Thomas Wright MacLeod Murray Reid "
                 "King Patel Singh Young Mitchell Boyd Hall Graham Grant")
LAST["en_AU"] = ("Smith Jones Williams Brown Wilson Taylor Johnson White Martin Anderson Thompson Nguyen Thomas Walker "
                 "Harris Lee Ryan Robinson Kelly King Davis Wright Evans Roberts Green Hall Wood Jackson Clarke "
                 "Patel Khan Lewis James Phillips Mitchell Turner Campbell Edwards O'Brien Murphy Hughes Young Scott "
                 "Stewart Baker Morris Cooper Collins Johnston Chen Wang")
LAST["en_NZ"] = ("Smith Williams Brown Wilson Taylor Jones Singh Anderson Thompson Walker Campbell Harris Clark Martin "
                 "Robinson Scott Stewart Young Mitchell Wright King Johnson White Thomas Jackson Kelly Murray Morris "
                 "Hall Lee Wood Roberts Ngata Tipene Parata Walker Cooper Reid Watson Edwards Hughes Baker Turner "
                 "Robertson Patel Chen Taylor Te Whata Henare Rangi")
LAST["en_IN"] = ("Sharma Verma Gupta Singh Kumar Patel Shah Mehta Joshi Agarwal Reddy Rao Nair Menon Iyer Pillai Das "
                 "Banerjee Chatterjee Mukherjee Ghosh Bose Sen Desai Kulkarni Deshpande Patil Jain Malhotra Kapoor "
                 "Khanna Chopra Bhatia Saxena Srivastava Mishra Pandey Tiwari Dubey Yadav Chauhan Thakur Naidu "
                 "Chowdhury Dutta Bhat Hegde Shetty Krishnan Subramanian Venkatesh Khan Ahmed Fernandes D'Souza Gill")
FIRST["za"] = dict(
    m="Sipho Thabo Bongani Mandla Themba Sibusiso Lwazi Tshepo Kagiso Lebogang Siyabonga Sizwe Johan Pieter Willem "
      "Hendrik Johannes Jacobus Francois Andries David Michael John Peter Mark Jason Craig Ryan Brandon Ashwin Pravin "
      "Mohammed Ebrahim Thulani Musa Jabulani Vusi Lucky Blessing Tebogo Kabelo Neo Lethabo Junior Ruan Dewald",
    f="Nomvula Thandiwe Lindiwe Zanele Ntombi Precious Nokuthula Busisiwe Palesa Lerato Refilwe Naledi Karabo "
      "Ayanda Sinethemba Amahle Mpho Thandeka Anna Maria Elize Annelie Marietjie Susanna Sarah Michelle Nicole "
      "Jessica Lauren Megan Chantelle Candice Priya Fatima Ayesha Charmaine Nonhlanhla Ntombifuthi Zodwa Portia "
      "Tshegofatso Bontle Boitumelo Minenhle Nosipho Kamogelo",
)
LAST["en_ZA"] = ("Nkosi Dlamini Ndlovu Khumalo Mokoena Sithole Mahlangu Mthembu Zulu Ngcobo Mkhize Shabalala Mabaso "
                 "Buthelezi Naidoo Govender Pillay Smith Botha Van der Merwe Pretorius Du Plessis Van Wyk Nel Venter "
                 "Coetzee Fourie Kruger Jacobs Williams Adams Johnson Petersen Hendricks Mokwena Molefe Maluleke "
                 "Baloyi Mathebula Chauke Radebe Cele Gumede Moloi Nkuna Mabuza Tshabalala Masondo Maseko")
FIRST["ng"] = dict(
    m="Chinedu Emeka Obinna Chukwuemeka Ifeanyi Nnamdi Uchenna Tunde Oluwaseun Olumide Babatunde Adewale Segun "
      "Kehinde Taiwo Femi Ayodele Kayode Gbenga Abubakar Ibrahim Musa Aliyu Usman Sani Bello Yusuf Abdullahi Ahmed "
      "Suleiman Samuel David Daniel Emmanuel Joseph Michael John Peter Paul Godwin Sunday Chidi Kelechi Ikenna",
    f="Ngozi Chiamaka Adaeze Chioma Nkechi Ifeoma Uchechi Amaka Funmilayo Folake Yetunde Bukola Temitope Titilayo "
      "Omolara Adenike Aisha Fatima Zainab Hauwa Amina Khadija Halima Maryam Hadiza Blessing Grace Mercy Joy "
      "Esther Mary Elizabeth Comfort Patience Precious Gift Faith Chidinma Oluwakemi Abimbola Ronke Ebere",
)
LAST["en_NG"] = ("Okafor Okonkwo Eze Nwosu Okeke Obi Chukwu Nwachukwu Onyeka Ibe Adeyemi Adebayo Ogunleye Olawale "
                 "Bakare Afolabi Balogun Oyelaran Adeleke Akinola Oladipo Abiodun Fashola Bello Abubakar Mohammed "
                 "Ibrahim Musa Yusuf Suleiman Usman Danjuma Garba Lawal Aliyu Umar Etim Akpan Effiong Bassey Okon "
                 "Edet Udoh Ekpo Okoro Agu Nnadi Uzor Oyebanji Ogundipe Okoye")
FIRST["ke"] = dict(
    m="Peter John James Joseph David Daniel Samuel Stephen Paul Kevin Brian Dennis Collins Evans Francis George "
      "Patrick Charles Michael Wanjiru Kamau Mwangi Otieno Ochieng Kipchoge Kiprono Kibet Cheruiyot Omondi Odhiambo "
      "Barasa Wafula Juma Hassan Ali Mohamed Abdi Mutua Musyoka Kiprotich Kimani Njoroge Onyango Owino",
    f="Mary Grace Jane Faith Esther Ann Lucy Margaret Elizabeth Caroline Joyce Mercy Alice Susan Nancy Beatrice "
      "Wanjiku Akinyi Atieno Achieng Adhiambo Chebet Jepkosgei Jepchirchir Wambui Njeri Nyambura Wairimu Mumbi "
      "Muthoni Auma Awino Nafula Naliaka Fatuma Amina Halima Zawadi Nekesa Kemunto Moraa Kerubo Wangari",
)
LAST["en_KE"] = ("Kamau Mwangi Otieno Ochieng Odhiambo Kariuki Njoroge Kimani Wanjiru Onyango Kiprop Kipchumba Kibet "
                 "Cheruiyot Rotich Korir Mutua Musyoka Mutiso Wambua Omondi Owino Barasa Wafula Wekesa Simiyu "
                 "Mohamed Hassan Abdi Ali Juma Kiptoo Chepkoech Njuguna Githinji Maina Macharia Ndungu Kiplagat "
                 "Langat Ngugi Wairimu Nyaga Muriuki Gitau Oduor Okoth Achieng Mugo")
FIRST["gh"] = dict(
    m="Kwame Kofi Kwaku Kwabena Kwadwo Yaw Kwasi Kojo Kwesi Ebo Nana Kwamena Yaw Kweku Emmanuel Samuel Daniel "
      "Joseph Isaac Michael Prince Richard Eric Godfred Francis Stephen Felix Bernard Ebenezer Solomon Ibrahim "
      "Mohammed Abdul Alhassan Fuseini Issah Seidu Mensah Kobby Selasi Elikem Delali Edem",
    f="Ama Akosua Abena Adwoa Afua Yaa Akua Efua Esi Adjoa Aba Ekua Araba Nana Abigail Gifty Mercy Grace Comfort "
      "Patience Esther Priscilla Vida Joyce Felicia Rita Linda Dorcas Rebecca Mavis Sandra Barbara Portia "
      "Fatima Zenabu Ayishetu Mariama Selasi Dzifa Enyonam Elinam Sena Yayra Akorfa",
)
LAST["en_GH"] = ("Mensah Boateng Owusu Asante Osei Agyemang Appiah Amoah Darko Ofori Acheampong Adjei Sarpong Kumi "
                 "Amponsah Frimpong Badu Gyamfi Antwi Addo Tetteh Quaye Lartey Nartey Annan Quartey Ankrah Aidoo "
                 "Arthur Baidoo Essien Quansah Yeboah Donkor Asamoah Bonsu Nyarko Kyei Opoku Danso Amankwah Agyei "
                 "Abubakari Mahama Alhassan Issah Iddrisu Dramani Fuseini Yakubu")
FIRST["ug"] = dict(
    m="Moses John Joseph David Peter Paul Samuel Richard Robert Patrick Ronald Denis Godfrey Emmanuel Isaac "
      "Simon Charles Henry Fred Julius Musa Ivan Brian Allan Mugisha Tumusiime Ssemakula Kato Wasswa Kizza Opio "
      "Okello Ochieng Muhammad Hassan Twesigye Byaruhanga Kaggwa Lubega Ssekandi",
    f="Sarah Mary Grace Agnes Esther Jane Ruth Florence Betty Harriet Rose Annet Juliet Prossy Doreen Sylvia "
      "Christine Joyce Brenda Patience Nakato Babirye Nalubega Namutebi Nansubuga Nakku Achieng Auma Akello "
      "Atim Aciro Kyomuhendo Tumusiime Ainembabazi Nabirye Nantongo Fatuma Aisha Rehema Joan",
)
LAST["en_UG"] = ("Mugisha Okello Ssemakula Kato Wasswa Tumusiime Byaruhanga Ochieng Opio Kaggwa Lubega Nsubuga Mukasa "
                 "Ssekandi Namukasa Nakato Babirye Kizza Musoke Ssebunya Kiggundu Muwanga Waiswa Odongo Otim Akena "
                 "Ocen Ojok Twesigye Atuhaire Asiimwe Ahimbisibwe Kyomuhendo Niwagaba Turyahikayo Mugabe Besigye "
                 "Kasirye Ssempala Magezi Mutebi")
FIRST["ph"] = dict(
    m="Jose Juan Antonio Manuel Pedro Ramon Roberto Eduardo Ricardo Fernando Mark John Michael Christian Angelo "
      "Joshua Carlo Paolo Miguel Gabriel Rafael Jerome Kenneth Jayson Ronald Arnel Rodel Romeo Rolando Danilo "
      "Ernesto Rogelio Alfredo Jericho Nathaniel Vincent Joel Jonathan Ryan Renato Reynaldo Francis Emmanuel Allan",
    f="Maria Ana Rosa Teresa Josefina Carmen Elena Cristina Angelica Kristine Mary Jennifer Michelle Jasmine "
      "Nicole Princess Precious Joy Grace Lovely Mae Rowena Marites Maricel Marilou Lorna Lourdes Rosario Gloria "
      "Erlinda Evangeline Leonora Charmaine Catherine Jocelyn Sheila Kimberly Andrea Bea Camille Patricia Rhea",
)
LAST["ph"] = ("Santos Reyes Cruz Bautista Ocampo Garcia Mendoza Torres Tomas Andrada Castillo Flores Villanueva "
              "Ramos Castro Rivera Aquino Navarro Salazar Mercado Dela Cruz De Leon Gonzales Lopez Aguilar Soriano "
              "Perez Dizon Fernandez Manalo Pascual Domingo Gutierrez Rosales Valdez Santiago Del Rosario Marquez "
              "Lim Tan Sy Go Chua Magbanua Dimaculangan Macaraeg Pangilinan Agbayani Tolentino Evangelista")
FIRST["sg"] = dict(
    m="Wei Ming Jun Jie Kai Wen Zhi Hao Jia Hui Wei Jie Yong Sheng Chee Keong Boon Heng Kok Wah Ahmad Muhammad "
      "Hafiz Faizal Rizwan Iskandar Rajesh Suresh Ravi Kumar Arjun Vikram Daniel Ryan Marcus Jonathan Benjamin "
      "Nicholas Joshua Aaron Ethan Lucas Justin Darren Gavin Kelvin Desmond",
    f="Hui Min Mei Ling Xin Yi Jia Ying Li Ting Siew Ling Pei Shan Wei Ling Hui Shan Shu Fen Nur Aisyah Siti "
      "Nurul Aina Farah Priya Kavitha Lakshmi Deepa Anjali Rachel Michelle Jasmine Nicole Sarah Chloe Charlotte "
      "Natalie Vanessa Cheryl Jolene Joanne Samantha Sharon Grace Audrey Megan",
)
LAST["en_SG"] = ("Tan Lim Lee Ng Ong Wong Goh Chua Chan Koh Teo Ang Yeo Tay Ho Low Toh Sim Chong Chia Seah Foo Leong "
                 "Yap Lau Neo Phua Quek Pang Heng Kumar Singh Raj Pillai Nair Abdullah Ahmad Rahman Ismail Hassan "
                 "Osman Yusof Salleh Ibrahim Fernandez Rodrigues")
FIRST["pk_latn"] = dict(
    m="Muhammad Ahmed Ali Hassan Hussain Usman Bilal Hamza Umar Zain Abdullah Imran Asif Kashif Faisal Adnan "
      "Shahid Tariq Naveed Waqar Zubair Fahad Saad Rizwan Junaid Kamran Salman Irfan Arslan Haider Abbas Shoaib "
      "Waseem Nadeem Zeeshan Aamir Sohail Yasir Babar Danish",
    f="Ayesha Fatima Zainab Maryam Hira Sana Amna Sadia Rabia Mehwish Saba Nida Iqra Aqsa Bushra Asma Samina "
      "Nazia Farah Khadija Mahnoor Laiba Anum Kiran Shazia Rubina Tahira Shabana Uzma Nadia Huma Sidra Javeria "
      "Alishba Areeba Noor Hina Madiha Rimsha Zara",
)
LAST["pk_latn"] = ("Khan Ahmed Ali Hussain Shah Malik Qureshi Sheikh Butt Chaudhry Iqbal Akhtar Mirza Raza Siddiqui "
                   "Baig Abbasi Javed Aslam Rana Gill Cheema Bhatti Awan Yousaf Anwar Hashmi Zaidi Rizvi Jafri Niazi "
                   "Afridi Khattak Durrani Memon Baloch Rehman Farooq Nawaz Saeed Mahmood Tariq")
FIRST["jm"] = dict(
    m="Andre Omar Kevin Dwayne Ryan Jason Michael Christopher Marlon Damion Kemar Shane Richard Garfield Leroy "
      "Winston Delroy Everton Clive Horace Anthony Devon Romario Rushane Tajay Javaun Shamar Akeem Jermaine Oneil",
    f="Kimberly Shanice Tashana Kerry-Ann Keisha Latoya Nadine Sasha Stacy-Ann Tanisha Simone Shelly-Ann Natalie "
      "Camille Marcia Sophia Jennifer Patrice Annmarie Donna Beverley Pauline Marsha Sherene Kadian Danielle "
      "Monique Alicia Jodi-Ann Tamara Shantel",
)
LAST["en_JM"] = ("Brown Williams Campbell Smith Thompson Johnson Clarke Wright Reid Morgan Francis Gordon Scott Robinson "
                 "Henry Walker Graham Bailey Lewis Grant Stewart Davis McKenzie Palmer Edwards Richards Allen Taylor "
                 "Mitchell Anderson Thomas Miller Green Gayle Powell Wilson Hall Bennett Spence Ellis")
LAST["mt"] = ("Borg Camilleri Vella Farrugia Zammit Galea Micallef Grech Attard Spiteri Azzopardi Mifsud Agius "
              "Pace Sammut Cassar Caruana Fenech Abela Debono Xuereb Muscat Gauci Schembri Buttigieg Cachia Bonello "
              "Bugeja Aquilina Calleja Saliba Mizzi Mallia Ellul Scicluna Tabone Cutajar Bartolo Bezzina Psaila")

# ---------------------------------------------------------------------------------------- Spanish and Portuguese

LAST["es"] = ("García Rodríguez González Fernández López Martínez Sánchez Pérez Gómez Martín Jiménez Hernández Ruiz "
              "Díaz Moreno Muñoz Álvarez Romero Gutiérrez Alonso Navarro Torres Domínguez Ramos Vázquez Ramírez Gil "
              "Serrano Morales Molina Blanco Suárez Castro Ortega Delgado Ortiz Marín Rubio Núñez Medina Sanz Castillo "
              "Iglesias Cortés Garrido Santos Guerrero Lozano Cano Cruz Méndez Flores Prieto Herrera Peña León Márquez "
              "Cabrera Gallego Calvo Vidal Campos Reyes Vega Fuentes Carrasco Diez Aguilar Caballero Nieto Santana "
              "Vargas Pascual Herrero Montero Lorenzo Hidalgo Giménez Ibáñez Ferrer Durán Santiago Benítez Mora")
FIRST["es_419"] = dict(
    m="José Juan Luis Carlos Jorge Miguel Jesús Antonio Francisco Alejandro Manuel Pedro Ricardo Fernando Roberto "
      "Eduardo Javier Daniel Diego Andrés Santiago Sebastián Mateo Matías Nicolás Gabriel Rafael Héctor Sergio "
      "Raúl Víctor Óscar Mario Arturo Alberto Enrique Julio César Pablo Martín Emiliano Rodrigo Gustavo Ernesto "
      "Alfredo Hugo Iván Cristian Kevin Brandon Ángel Leonardo Samuel Tomás Felipe Esteban Gerardo Armando",
    f="María Guadalupe Ana Rosa Carmen Patricia Laura Gabriela Alejandra Verónica Daniela Fernanda Valentina "
      "Sofía Camila Isabella Valeria Mariana Lucía Paula Andrea Natalia Carolina Adriana Claudia Mónica Leticia "
      "Silvia Martha Elena Teresa Juana Margarita Lorena Diana Paola Ximena Renata Regina Victoria Jimena "
      "Gloria Beatriz Luz Sandra Yolanda Esperanza Rocío Alicia Marisol Angélica Karina Julieta Florencia Antonella",
)
FIRST["es_AR"] = dict(
    m="Juan Carlos Jorge José Luis Daniel Miguel Alejandro Roberto Ricardo Sergio Diego Pablo Martín Gustavo "
      "Marcelo Fernando Hernán Gabriel Leandro Facundo Matías Nicolás Santiago Agustín Tomás Lautaro Joaquín "
      "Franco Bautista Benjamín Thiago Mateo Lucas Federico Emiliano Ezequiel Gonzalo Ignacio Maximiliano "
      "Sebastián Claudio Rubén Héctor Oscar Horacio Mario Norberto Walter",
    f="María Ana Laura Silvia Claudia Marcela Patricia Graciela Susana Mónica Liliana Norma Beatriz Gabriela "
      "Carolina Valeria Florencia Lucía Sofía Camila Martina Valentina Julieta Agustina Milagros Micaela "
      "Antonella Rocío Paula Victoria Catalina Emilia Isabella Juana Delfina Guadalupe Romina Natalia Vanesa "
      "Mariana Alejandra Andrea Cecilia Daniela Soledad Verónica",
)
LAST["es_419"] = ("García Rodríguez Martínez Hernández López González Pérez Sánchez Ramírez Torres Flores Rivera "
                  "Gómez Díaz Cruz Morales Reyes Gutiérrez Ortiz Ramos Romero Chávez Mendoza Ruiz Álvarez Castillo "
                  "Jiménez Moreno Vargas Rojas Herrera Medina Aguilar Castro Vásquez Muñoz Guerrero Salazar Ortega "
                  "Delgado Peña Silva Contreras Soto Vega Fuentes Cabrera Campos Núñez Mejía Figueroa Espinoza "
                  "Sandoval Cárdenas Acosta Ríos Navarro Guzmán Domínguez Quintero Zamora Molina Paredes Pineda")
LAST["es_MX"] = ("Hernández García Martínez López González Pérez Rodríguez Sánchez Ramírez Cruz Flores Gómez Morales "
                 "Vázquez Reyes Jiménez Torres Díaz Gutiérrez Ruiz Mendoza Aguilar Ortiz Moreno Castillo Romero "
                 "Álvarez Méndez Chávez Rivera Juárez Ramos Domínguez Herrera Medina Castro Vargas Guzmán Velázquez "
                 "Muñoz Rojas Contreras Salazar Luna Ortega Guerrero Estrada Bautista Cortés Soto Alvarado Espinoza")
LAST["es_CL"] = ("González Muñoz Rojas Díaz Pérez Soto Contreras Silva Martínez Sepúlveda Morales Rodríguez López "
                 "Araya Fuentes Hernández Torres Espinoza Flores Castillo Valenzuela Ramírez Reyes Gutiérrez Castro "
                 "Vargas Álvarez Vásquez Tapia Fernández Sánchez Carrasco Gómez Cortés Herrera Núñez Jara Vergara "
                 "Rivera Figueroa Riquelme García Miranda Bravo Vera Molina Vega Campos Sandoval Orellana")
LAST["es_CO"] = ("Rodríguez Gómez González Martínez García López Hernández Sánchez Ramírez Pérez Díaz Muñoz Rojas "
                 "Moreno Jiménez Vargas Castro Gutiérrez Álvarez Ortiz Ruiz Suárez Torres Quintero Romero Herrera "
                 "Medina Aguilar Castillo Cárdenas Rincón Osorio Restrepo Ospina Zapata Marín Cardona Gallego "
                 "Valencia Arango Mejía Giraldo Henao Londoño Mosquera Palacios Salazar Arias Guerrero Parra")
LAST["es_PE"] = ("Quispe Flores Sánchez Rodríguez García Rojas Mamani Huamán Vásquez Chávez Torres Ramírez Díaz "
                 "Mendoza Castillo Gonzáles Pérez López Cruz Espinoza Gutiérrez Ramos Condori Castro Ruiz Vargas "
                 "Silva Morales Romero Fernández Reyes Salazar Cárdenas Jiménez Tello Paredes Herrera Huanca Cusi "
                 "Alvarado Cáceres Villanueva Ríos Aguilar Medina Zapata Carrasco Palomino")
LAST["es_VE"] = ("González Rodríguez Pérez Hernández García Martínez López Díaz Sánchez Romero Rojas Ramírez Torres "
                 "Gómez Castillo Suárez Álvarez Flores Medina Rivas Blanco Moreno Silva Contreras Mendoza Castro "
                 "Gutiérrez Acosta Ramos Morales Vargas Marcano Guerrero Salazar Herrera Chacón Aguilar Briceño "
                 "Parra Navarro Rondón Colmenares Zambrano Rangel Quintero Bermúdez Mora Figueroa")
LAST["es_PY"] = ("González Benítez Martínez López Giménez Vera Duarte Ramírez Villalba Fernández Rodríguez Ortiz "
                 "Báez Rojas Acosta Sosa Cáceres Núñez Aquino Ayala Franco Cabrera Gómez Torres Romero Ruiz Ojeda "
                 "Espínola Mendoza Britez Insfrán Escobar Galeano Leiva Amarilla Cardozo Florentín Riveros Zárate")
LAST["es_UY"] = ("Rodríguez González Fernández García López Martínez Pérez Sosa Silva Suárez Gómez Díaz Sánchez "
                 "Álvarez Pereira Romero Núñez Cabrera Castro Méndez Ramos Acosta Olivera Viera Hernández Da Silva "
                 "Techera Píriz Correa Rocha Cardozo De León Benítez Moreira Ferreira Larrosa Machado Medina Morales")
LAST["es_CA"] = ("López Hernández García Martínez González Pérez Rodríguez Ramírez Flores Morales Cruz Reyes Castillo "
                 "Mejía Gómez Díaz Jiménez Sánchez Rivera Ortiz Vásquez Aguilar Méndez Torres Ramos Castro Herrera "
                 "Rojas Mora Vargas Solís Chávez Alvarado Barrios Pineda Orellana Zelaya Murillo Quesada Arias "
                 "Jiménez Villalobos Cordero Montero Ulloa Batista Pérez")
LAST["es_CB"] = ("Rodríguez Pérez González Martínez García Hernández López Díaz Sánchez Fernández Ramírez Cruz "
                 "Rivera Reyes Gómez Torres Ortiz Vargas Jiménez Ramos Castillo Santos Peña Morales Rosario Medina "
                 "Báez Almonte Batista Núñez Castro Marte Polanco Guzmán Encarnación De la Cruz Figueroa Soto "
                 "Colón Vega Meléndez Vázquez Álvarez Suárez Delgado Valdés Cabrera")
LAST["es_AR"] = ("González Rodríguez Gómez Fernández López Díaz Martínez Pérez García Sánchez Romero Sosa Álvarez "
                 "Torres Ruiz Ramírez Flores Acosta Benítez Medina Suárez Herrera Aguirre Pereyra Gutiérrez Giménez "
                 "Molina Silva Castro Rojas Ortiz Núñez Luna Juárez Cabrera Ríos Ferreyra Godoy Morales Domínguez "
                 "Moreno Peralta Vega Carrizo Quiroga Castillo Ledesma Muñoz Ojeda Ponce Vera Rossi Ferrari Russo "
                 "Bianchi Romano Costa Fontana Lombardi")

LAST["pt"] = ("Silva Santos Ferreira Pereira Oliveira Costa Rodrigues Martins Jesus Sousa Fernandes Gonçalves Gomes "
              "Lopes Marques Alves Almeida Ribeiro Pinto Carvalho Teixeira Moreira Correia Mendes Nunes Soares Vieira "
              "Monteiro Cardoso Rocha Raposo Neves Coelho Cruz Cunha Pires Ramos Reis Simões Antunes Matos Fonseca "
              "Machado Araújo Barbosa Tavares Lourenço Castro Figueiredo Azevedo Freitas Henriques Baptista Faria")
FIRST["pt_BR"] = dict(
    m="José João Antônio Francisco Carlos Paulo Pedro Lucas Luiz Marcos Luís Gabriel Rafael Daniel Marcelo Bruno "
      "Eduardo Felipe Raimundo Rodrigo Manoel Mateus André Fernando Fábio Leonardo Gustavo Guilherme Leandro Tiago "
      "Anderson Ricardo Márcio Jorge Sebastião Alexandre Roberto Edson Diego Vitor Sérgio Cláudio Matheus Thiago "
      "Geraldo Adriano Luciano Júlio Renato Alex Vinícius Rogério Samuel Ronaldo Enzo Arthur Davi Heitor Bernardo",
    f="Maria Ana Francisca Antônia Adriana Juliana Márcia Fernanda Patrícia Aline Sandra Camila Amanda Bruna "
      "Jéssica Letícia Júlia Luciana Vanessa Mariana Gabriela Vera Vitória Larissa Cláudia Beatriz Luana Rita "
      "Sônia Renata Eliane Josefa Simone Natália Cristiane Carla Débora Rosângela Jaqueline Rosa Daniela Aparecida "
      "Marlene Terezinha Raimunda Andréia Fabiana Lúcia Raquel Ângela Alice Laura Helena Valentina Heloísa Sophia",
)
LAST["pt_BR"] = ("Silva Santos Oliveira Souza Rodrigues Ferreira Alves Pereira Lima Gomes Costa Ribeiro Martins "
                 "Carvalho Almeida Lopes Soares Fernandes Vieira Barbosa Rocha Dias Nascimento Andrade Moreira Nunes "
                 "Marques Machado Mendes Freitas Cardoso Ramos Gonçalves Santana Teixeira Araújo Pinto Correia Melo "
                 "Cavalcanti Moura Monteiro Castro Campos Batista Reis Cunha Azevedo Borges Moraes Pires Miranda")
FIRST["pt_AO"] = dict(
    m="António José Manuel João Francisco Domingos Pedro Paulo Joaquim Agostinho Afonso Mateus Miguel Carlos "
      "Fernando Armando Alberto Eduardo Adão Bernardo Celestino Edson Hélder Isaías Lourenço Luís Nelson Osvaldo "
      "Ricardo Sebastião Teodoro Valdemar Zacarias Abel Belarmino",
    f="Maria Ana Teresa Isabel Joana Luísa Rosa Madalena Antónia Domingas Esperança Graça Filomena Conceição "
      "Fátima Helena Inês Josefa Laurinda Marta Natália Paula Rita Sara Suzana Teodora Verónica Celeste "
      "Ermelinda Albertina Delfina Eunice Francisca Lúcia Mariana",
)
LAST["pt_AO"] = ("Silva Santos Fernandes Pereira Costa Gomes Neto João Manuel António Domingos Francisco Sebastião "
                 "Lopes Baptista Mateus Cardoso Dias Teixeira Pedro Paulo Miguel Cabral Correia Mendes Kiala Lukamba "
                 "Muanza Cassoma Chipenda Kassoma Nzinga Bumba Ngola Tchimbali Mbala Chivukuvuku Sapalo Macuva")
LAST["pt_MZ"] = ("Silva Santos Fernandes Cossa Machava Mondlane Chissano Mabunda Sitoe Nhantumbo Macuácua Langa "
                 "Tembe Mucavele Mavie Muianga Chauque Matsinhe Nhaca Sambo Manjate Cumbe Zandamela Guebuza Munguambe "
                 "Mussa Ali Momade Sumbane Bila Mula Uamusse Massingue Chirindza Bento Pereira Costa")

# ---------------------------------------------------------------------------------------- French

LAST["fr"] = ("Martin Bernard Thomas Petit Robert Richard Durand Dubois Moreau Laurent Simon Michel Lefebvre Leroy "
              "Roux David Bertrand Morel Fournier Girard Bonnet Dupont Lambert Fontaine Rousseau Vincent Muller "
              "Lefèvre Faure André Mercier Blanc Guérin Boyer Garnier Chevalier François Legrand Gauthier Garcia "
              "Perrin Robin Clément Morin Nicolas Henry Roussel Mathieu Gautier Masson Marchand Duval Denis Dumont "
              "Marie Lemaire Noël Meyer Dufour Meunier Brun Blanchard Giraud Joly Rivière Lucas Brunet Gaillard "
              "Barbier Arnaud Martinez Gérard Roche Renard Schmitt Roy Leroux Colin Vidal Caron Picard Roger Fabre")
LAST["fr_BE"] = ("Peeters Janssens Maes Jacobs Mertens Willems Claes Goossens Wouters Dubois Lambert Dupont Martin "
                 "Simon Laurent Leclercq Lejeune Renard Dumont Lemaire Denis Hubert Michel Gilles François Lefèvre "
                 "Mathieu Collignon Hermans Nicolas Fontaine Gérard Henrard Jacquet Noël Wauters Lemmens Pirard "
                 "Collard Dethier Leroy Thiry Dupuis Delvaux Lecomte Mignon Charlier Bodart")
LAST["fr_CH"] = ("Müller Favre Rochat Perrin Bonvin Morand Rey Clerc Cretton Fournier Gay Jaquet Python Monnier "
                 "Chappuis Blanc Pittet Martin Bovet Meylan Roulin Dubois Mottier Droz Girard Aubert Berset Cuénod "
                 "Dumoulin Pellet Rossier Vuilleumier Tschumi Jeanneret Sauthier Schneider Crettenand Maret Fellay Michaud")
LAST["lu"] = ("Schmit Muller Weber Hoffmann Wagner Thill Schmitz Schroeder Reuter Klein Kieffer Kremer Faber Meyer "
              "Becker Schiltz Welter Hansen Majerus Wagener Ries Weis Theis Braun Back Steffen Schneider Kayser Goergen "
              "Mangen Hermes Jacoby Kohn Lentz Frisch Pauly Dos Santos Da Silva Ferreira Martins")
LAST["fr_MC"] = ("Martin Bernard Rossi Gallo Pastor Boisson Giraudi Marsan Passeron Notari Cellario Médecin Bertrand "
                 "Blanchi Crovetto Fissore Gastaud Lorenzi Moreau Robino Vatrican Bianchi Dubois Fontaine Lambert")
FIRST["fr_CA"] = dict(
    m="Jean Pierre Michel Luc Marc Jacques André Claude Guy Robert Yves Denis Daniel Alain Gilles Stéphane Éric "
      "Martin Mathieu Simon François Sébastien Patrick Nicolas Alexandre Gabriel Samuel William Olivier Thomas "
      "Félix Louis Antoine Émile Raphaël Jacob Noah Liam Édouard Benoît Réjean Normand Gaétan Sylvain Maxime",
    f="Marie Louise Jeanne Thérèse Lise Diane Nicole Sylvie Johanne Chantal Manon Josée Isabelle Nathalie Julie "
      "Mélanie Geneviève Caroline Catherine Annie Véronique Marie-Ève Audrey Stéphanie Émilie Sarah Camille Léa "
      "Florence Alice Rosalie Charlotte Béatrice Juliette Chloé Gabrielle Maude Sophie Claudette Ginette Francine",
)
LAST["fr_CA"] = ("Tremblay Gagnon Roy Côté Bouchard Gauthier Morin Lavoie Fortin Gagné Ouellet Pelletier Bélanger "
                 "Lévesque Bergeron Leblanc Paquette Girard Simard Boucher Caron Beaulieu Cloutier Dubé Poirier "
                 "Fournier Lapointe Leclerc Lefebvre Poulin Thibault St-Pierre Nadeau Martin Landry Martel Bédard "
                 "Grenier Lessard Bernier Richard Michaud Hébert Desjardins Couture Turcotte Lachance Parent Blais")
FIRST["sn"] = dict(
    m="Mamadou Moussa Ibrahima Cheikh Abdoulaye Ousmane Amadou Modou Babacar Aliou Assane Serigne Malick Pape "
      "Alioune Mouhamed Mor Lamine Souleymane Boubacar Idrissa Samba Demba Omar Youssou Khadim Saliou Massamba "
      "Bassirou El Hadji Djibril Thierno Seydou Adama Insa",
    f="Fatou Aminata Awa Mariama Khady Aïssatou Ndeye Coumba Astou Adama Fatoumata Rokhaya Seynabou Bineta "
      "Dieynaba Khadija Maimouna Oumou Penda Sokhna Yacine Mame Diarra Ramatoulaye Ndèye Mbayang Safiétou "
      "Nafissatou Aby Anta Binta Rama Marième Dior",
)
LAST["sn"] = ("Diop Ndiaye Fall Sow Diallo Ba Faye Sarr Gueye Mbaye Seck Cissé Niang Diouf Thiam Sy Kane Dieng "
              "Diagne Ndour Camara Touré Sène Mbengue Wade Sall Diatta Badji Tall Dia Ly Ka Mané Bâ Lo Gaye Samb "
              "Sylla Ndoye Traoré")
FIRST["ci"] = dict(
    m="Kouadio Kouassi Koffi Yao Konan Kouamé N'Guessan Aka Jean Paul Serge Didier Franck Hervé Arnaud Christian "
      "Mamadou Ibrahim Moussa Seydou Adama Lassina Bakary Souleymane Yacouba Drissa Aboubacar Ange Junior "
      "Guy-Roland Jean-Baptiste Emmanuel Patrick Olivier Fabrice",
    f="Aya Amenan Adjoua Affoué Akissi Amoin Ahou Akoua Marie Christelle Ange Estelle Nadège Sandrine Prisca "
      "Grâce Rebecca Aminata Mariam Fatoumata Awa Salimata Kadiatou Rokia Assita Bintou Nafissatou Chantal "
      "Laetitia Pélagie Josiane Clarisse Bernadette Yvette Carine",
)
LAST["ci"] = ("Kouassi Koné Kouadio Coulibaly Yao Konan Ouattara Traoré Koffi Kouamé N'Guessan Touré Bamba Diabaté "
              "Soro Sanogo Cissé Doumbia Fofana Diallo Bakayoko Kone Aka Tanoh Gnagne Gbagbo Bédié Amani Djédjé "
              "Zadi Gnahoré Dago Tapé Séri Brou Adou Ehui Assi Kacou")
FIRST["cm"] = dict(
    m="Jean Paul Pierre Joseph Emmanuel François Martin André Samuel Daniel Thomas Michel Patrick Hervé Serge "
      "Alain Roger Christian Eric Blaise Achille Modeste Rigobert Théophile Ibrahim Moussa Hamadou Oumarou "
      "Aboubakar Mohamadou Bello Ahmadou Alim Junior Franck Cédric",
    f="Marie Jeanne Anne Françoise Christine Josiane Madeleine Thérèse Cécile Bernadette Pauline Rose Berthe "
      "Odile Clarisse Solange Yvette Hortense Félicité Nadège Sandrine Carine Larissa Vanessa Aïssatou Hadja "
      "Fadimatou Aminatou Hadidja Ramatou Mireille Laure Patricia Estelle",
)
LAST["cm"] = ("Nguema Mbarga Ngono Atangana Essomba Ondoa Fouda Owona Manga Ndongo Biya Eto'o Mballa Abena Onana "
              "Tchoupo Kamga Fotso Tchinda Nana Kengne Nkwenti Tabi Fon Njoya Ngassa Simo Tagne Nganou Tchakounté "
              "Moussa Hamadou Bouba Oumarou Djibrilla Mohamadou Amougou Eyenga Mvondo")

# ---------------------------------------------------------------------------------------- German, Italian, Dutch, Nordic

LAST["de"] = ("Müller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Schäfer Koch Bauer Richter "
              "Klein Wolf Schröder Neumann Schwarz Zimmermann Braun Krüger Hofmann Hartmann Lange Schmitt Werner "
              "Schmitz Krause Meier Lehmann Schmid Schulze Maier Köhler Herrmann König Walter Mayer Huber Kaiser "
              "Fuchs Peters Lang Scholz Möller Weiß Jung Hahn Schubert Vogel Friedrich Keller Günther Frank Berger "
              "Winkler Roth Beck Lorenz Baumann Franke Albrecht Schuster Simon Ludwig Böhm Winter Kraus Martin "
              "Schumacher Krämer Vogt Stein Jäger Otto Sommer Groß Seidel Heinrich Brandt Haas Schreiber Graf")
LAST["de_AT"] = ("Gruber Huber Bauer Wagner Müller Pichler Steiner Moser Mayer Hofer Leitner Berger Fuchs Eder "
                 "Fischer Schmid Winkler Weber Schwarz Maier Schneider Reiter Mayr Schmidt Wimmer Egger Brunner Lang "
                 "Baumgartner Auer Binder Lechner Wolf Wallner Aigner Ebner Koller Lehner Haas Schuster Holzer "
                 "Wieser Strasser Stadler Lindner Gassner Hofbauer Wiesinger Riegler Weiss")
LAST["de_CH"] = ("Müller Meier Schmid Keller Weber Huber Schneider Meyer Steiner Fischer Gerber Brunner Baumann Frei "
                 "Zimmermann Moser Widmer Wyss Graf Roth Suter Baumgartner Bachmann Studer Bucher Berger Kaufmann "
                 "Kälin Hofmann Lüthi Marti Egli Frey Schwarz Bühler Zürcher Zaugg Hess Furrer Schär Ammann Lehmann "
                 "Wenger Blaser Koch Bieri Christen Hofer Sutter Gasser")
LAST["de_LI"] = ("Büchel Frick Marxer Beck Wohlwend Kaiser Hasler Ritter Meier Vogt Schädler Oehri Kindle Gassner "
                 "Batliner Eberle Matt Näscher Risch Sele Lampert Hilti Negele Wanger Nigg Bühler Walser Ospelt Kieber")
LAST["it"] = ("Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti De Luca "
              "Mancini Costa Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro Mariani Rinaldi Caruso "
              "Ferrara Galli Martini Leone Longo Gentile Martinelli Vitale Lombardo Serra Coppola De Santis "
              "D'Angelo Marchetti Parisi Villa Conte Ferraro Ferri Fabbri Bianco Marini Grasso Valentini Messina "
              "Sala De Angelis Gatti Pellegrini Palumbo Sanna Farina Rizzi Monti Cattaneo Morelli Amato Silvestri")
LAST["it_CH"] = ("Bernasconi Rossi Ferrari Bianchi Pedrazzini Bottani Lepori Cattaneo Fontana Galli Lurati Rusconi "
                 "Beretta Ghisletta Canonica Sala Fumagalli Pini Pedroni Poretti Quadri Rezzonico Storni Tognola "
                 "Valsecchi Zanetti Molinari Bianda Camponovo Gianella")
LAST["nl"] = ("de Jong Jansen de Vries van den Berg van Dijk Bakker Janssen Visser Smit Meijer de Boer Mulder de Groot "
              "Bos Vos Peters Hendriks van Leeuwen Dekker Brouwer de Wit Dijkstra Smits de Graaf van der Meer "
              "van der Linden Kok Jacobs de Haan Vermeulen van den Heuvel van der Veen van den Broek de Bruijn "
              "de Bruin van der Heijden Schouten van Beek Willems van Vliet van de Ven Hoekstra Maas Verhoeven "
              "Koster van Dam van der Wal Prins Blom Huisman Peeters de Jonge Kuipers van Veen Post Kuiper Veenstra")
LAST["nl_BE"] = ("Peeters Janssens Maes Jacobs Mertens Willems Claes Goossens Wouters De Smet Dubois Hermans Aerts "
                 "Pauwels Michiels Vermeulen Van Damme Desmet Stevens Martens Hendrickx Van den Bossche Coppens "
                 "Verstraete De Clercq De Cock Vandenberghe Lambrechts Smets Van Dyck Verhaegen Claeys Cools Leemans "
                 "Segers Dewulf Declercq Van de Velde Bogaert Wuyts")
LAST["da"] = ("Nielsen Jensen Hansen Pedersen Andersen Christensen Larsen Sørensen Rasmussen Jørgensen Petersen "
              "Madsen Kristensen Olsen Thomsen Christiansen Poulsen Johansen Møller Mortensen Knudsen Jakobsen Jacobsen "
              "Mikkelsen Olesen Frederiksen Laursen Henriksen Lund Schmidt Holm Eriksen Kristiansen Nissen Clausen "
              "Simonsen Svendsen Andreasen Iversen Jeppesen Vestergaard Mogensen Jepsen Bach Kjær")
LAST["sv"] = ("Andersson Johansson Karlsson Nilsson Eriksson Larsson Olsson Persson Svensson Gustafsson Pettersson "
              "Jonsson Jansson Hansson Bengtsson Jönsson Lindberg Jakobsson Magnusson Olofsson Lindström Lindqvist "
              "Lindgren Berg Axelsson Bergström Lundberg Lind Lundgren Lundqvist Mattsson Berglund Fredriksson "
              "Sandberg Henriksson Forsberg Sjöberg Wallin Engström Eklund Danielsson Lundin Håkansson Björk Bergman")
LAST["sv_FI"] = ("Johansson Nyman Lindholm Holmström Lindqvist Sundström Forsman Karlsson Andersson Eriksson Nyberg "
                 "Lindström Björklund Lindroos Westerlund Grönroos Sjöblom Blomqvist Söderström Mattsson Backman "
                 "Åberg Fagerström Gustafsson Holmberg Lundqvist Nordström Strömberg Wikström Östman")
LAST["no"] = ("Hansen Johansen Olsen Larsen Andersen Pedersen Nilsen Kristiansen Jensen Karlsen Johnsen Pettersen "
              "Eriksen Berg Haugen Hagen Johannessen Andreassen Jacobsen Dahl Jørgensen Halvorsen Henriksen Lund "
              "Sørensen Jakobsen Moen Gundersen Iversen Strand Solberg Svendsen Eide Knutsen Martinsen Paulsen "
              "Bakken Kristoffersen Mathisen Lie Amundsen Nguyen Rasmussen Ali Lunde Solheim Berge Moe")
LAST["fi"] = ("Korhonen Virtanen Mäkinen Nieminen Mäkelä Hämäläinen Laine Heikkinen Koskinen Järvinen Lehtonen "
              "Lehtinen Saarinen Salminen Heinonen Niemi Heikkilä Kinnunen Salonen Turunen Salo Laitinen Tuominen "
              "Rantanen Karjalainen Jokinen Mattila Savolainen Lahtinen Ahonen Hiltunen Leinonen Miettinen "
              "Hirvonen Lindholm Aaltonen Manninen Koivisto Väisänen Kallio Peltonen Lehto Hakala Ojala Anttila")
LAST["is"] = dict(
    m="Jónsson Sigurðsson Guðmundsson Gunnarsson Ólafsson Einarsson Kristjánsson Magnússon Stefánsson Jóhannsson "
      "Björnsson Árnason Helgason Pétursson Halldórsson Sveinsson Þórðarson Ragnarsson Bjarnason Karlsson "
      "Haraldsson Kristinsson Jóhannesson Friðriksson Hjaltason",
    f="Jónsdóttir Sigurðardóttir Guðmundsdóttir Gunnarsdóttir Ólafsdóttir Einarsdóttir Kristjánsdóttir "
      "Magnúsdóttir Stefánsdóttir Jóhannsdóttir Björnsdóttir Árnadóttir Helgadóttir Pétursdóttir Halldórsdóttir "
      "Sveinsdóttir Þórðardóttir Ragnarsdóttir Bjarnadóttir Karlsdóttir Haraldsdóttir Kristinsdóttir "
      "Jóhannesdóttir Friðriksdóttir Hjaltadóttir",
)
LAST["et"] = ("Tamm Saar Sepp Mägi Kask Kukk Rebane Ilves Pärn Koppel Luik Lepik Kaasik Oja Raudsepp Kuusk Karu "
              "Lõhmus Kallas Kivi Põder Vaher Mets Teder Lill Jõgi Kangur Kütt Org Laur Peterson Vares Ots Toom "
              "Paju Männik Aavik Laas Kruus Hein Uibo Sild Rand")
LAST["lv"] = dict(
    m="Bērziņš Kalniņš Ozoliņš Jansons Ozols Liepiņš Krūmiņš Balodis Eglītis Zariņš Pētersons Vītols Kļaviņš "
      "Kārkliņš Vanags Zvaigzne Lapiņš Grīnbergs Siliņš Jākobsons Kalējs Āboliņš Bērzs Strazdiņš Jurēvičs",
    f="Bērziņa Kalniņa Ozoliņa Jansone Ozola Liepiņa Krūmiņa Balode Eglīte Zariņa Pētersone Vītola Kļaviņa "
      "Kārkliņa Vanaga Zvaigzne Lapiņa Grīnberga Siliņa Jākobsone Kalēja Āboliņa Bērza Strazdiņa Jurēviča",
)
LAST["lt"] = dict(
    m="Kazlauskas Jankauskas Petrauskas Stankevičius Vasiliauskas Žukauskas Butkus Paulauskas Urbonas Kavaliauskas "
      "Navickas Ramanauskas Baranauskas Savickas Rutkauskas Kairys Adomaitis Sakalauskas Lukoševičius Mockus "
      "Vaitkus Bernotas Jonaitis Šimkus Grigas",
    f="Kazlauskienė Jankauskienė Petrauskienė Stankevičienė Vasiliauskienė Žukauskienė Butkienė Paulauskienė "
      "Urbonienė Kavaliauskienė Navickienė Ramanauskienė Baranauskaitė Savickaitė Rutkauskaitė Kairytė "
      "Adomaitytė Sakalauskaitė Lukoševičiūtė Mockutė Vaitkutė Bernotienė Jonaitienė Šimkienė Grigienė",
)

# ---------------------------------------------------------------------------------------- Central and South-east Europe

LAST["pl"] = dict(
    m="Nowak Kowalski Wiśniewski Wójcik Kowalczyk Kamiński Lewandowski Zieliński Szymański Woźniak Dąbrowski "
      "Kozłowski Jankowski Mazur Kwiatkowski Krawczyk Kaczmarek Piotrowski Grabowski Zając Pawłowski Michalski "
      "Król Nowakowski Wieczorek Wróbel Jabłoński Wróblewski Majewski Olszewski Stępień Malinowski Jaworski "
      "Adamczyk Dudek Nowicki Pawlak Górski Witkowski Walczak Sikora Baran Rutkowski Michalak Szewczyk Ostrowski",
    f="Nowak Kowalska Wiśniewska Wójcik Kowalczyk Kamińska Lewandowska Zielińska Szymańska Woźniak Dąbrowska "
      "Kozłowska Jankowska Mazur Kwiatkowska Krawczyk Kaczmarek Piotrowska Grabowska Zając Pawłowska Michalska "
      "Król Nowakowska Wieczorek Wróbel Jabłońska Wróblewska Majewska Olszewska Stępień Malinowska Jaworska "
      "Adamczyk Dudek Nowicka Pawlak Górska Witkowska Walczak Sikora Baran Rutkowska Michalak Szewczyk Ostrowska",
)
LAST["cs"] = dict(
    m="Novák Svoboda Novotný Dvořák Černý Procházka Kučera Veselý Horák Němec Marek Pokorný Pospíšil Hájek Král "
      "Jelínek Růžička Beneš Fiala Sedláček Doležal Zeman Kolář Navrátil Čermák Vaněk Urban Blažek Kříž Kovář "
      "Kratochvíl Bartoš Vlček Polák Musil Kopecký Šimek Konečný Malý Holub",
    f="Nováková Svobodová Novotná Dvořáková Černá Procházková Kučerová Veselá Horáková Němcová Marková Pokorná "
      "Pospíšilová Hájková Králová Jelínková Růžičková Benešová Fialová Sedláčková Doležalová Zemanová Kolářová "
      "Navrátilová Čermáková Vaňková Urbanová Blažková Křížová Kovářová Kratochvílová Bartošová Vlčková "
      "Poláková Musilová Kopecká Šimková Konečná Malá Holubová",
)
LAST["sk"] = dict(
    m="Horváth Kováč Varga Tóth Nagy Baláž Szabó Molnár Balog Lukáč Novák Kovács Takáč Polák Kollár Németh "
      "Oravec Gajdoš Kráľ Hudák Urban Hudec Jurčo Švec Bartoš Kučera Šimko Mráz Krajčí Blaho",
    f="Horváthová Kováčová Vargová Tóthová Nagyová Balážová Szabóová Molnárová Balogová Lukáčová Nováková "
      "Kovácsová Takáčová Poláková Kollárová Némethová Oravcová Gajdošová Kráľová Hudáková Urbanová Hudecová "
      "Jurčová Švecová Bartošová Kučerová Šimková Mrázová Krajčíová Blahová",
)
LAST["hu"] = ("Nagy Kovács Tóth Szabó Horváth Varga Kiss Molnár Németh Farkas Balogh Papp Takács Juhász Lakatos "
              "Mészáros Oláh Simon Rácz Fekete Szilágyi Török Fehér Balázs Gál Kis Szűcs Kocsis Orsós Pintér Fodor "
              "Szalai Sipos Magyar Lukács Gulyás Bíró Király Katona László Jakab Bogdán Balog Sándor Boros Fazekas "
              "Kelemen Antal Orosz Somogyi Fülöp Veres Budai Vincze Hegedűs Deák Pap Bálint Illés Vass Lengyel")
LAST["sl"] = ("Novak Horvat Kovačič Krajnc Zupančič Potočnik Kovač Mlakar Kos Vidmar Golob Turk Kralj Božič Korošec "
              "Bizjak Zupan Hribar Kotnik Kavčič Rozman Kastelic Oblak Petek Žagar Hočevar Kolar Košir Koren Klemenčič "
              "Zajc Knez Medved Petrič Zupanc Pirc Hrovat Pavlič Kuhar Lah Uršič Tomažič Jerman Majcen Sever")
LAST["hr"] = ("Horvat Kovačević Babić Marić Jurić Novak Kovačić Knežević Vuković Marković Petrović Matić Tomić "
              "Pavlović Kovač Božić Blažević Grgić Pavić Radić Perić Filipović Šarić Lovrić Vidović Perković Popović "
              "Bošnjak Jukić Barišić Mikulić Mandić Vukelić Kolar Nikolić Živković Đurđević Klarić Galić Martinović")
LAST["bs"] = ("Hodžić Hadžić Čengić Delić Demirović Kovačević Mehmedović Salihović Begić Ibrahimović Hasanović "
              "Alić Husić Mujić Muminović Karić Suljić Omerović Softić Smajić Halilović Osmanović Mešić Džafić "
              "Bešić Ahmetović Jusić Imamović Huskić Selimović Marić Jurić Petrović Kovač Babić Vuković Tomić")
LAST["sr"] = ("Јовановић Петровић Николић Марковић Ђорђевић Стојановић Илић Станковић Павловић Милошевић Стевановић "
              "Јовић Ђурић Тодоровић Радовановић Ристић Милетић Костић Васић Живковић Марковић Митић Поповић "
              "Симић Лазић Томић Ћирић Коцић Крстић Стојковић Милојевић Радосављевић Пешић Ивановић Божић "
              "Спасић Стаменковић Миленковић Антић Обрадовић")
LAST["mk"] = dict(
    m="Стојановски Николовски Трајковски Јовановски Петровски Димитровски Илиевски Стојановски Ристовски "
      "Георгиевски Костовски Митревски Атанасовски Спасовски Наумовски Пановски Симоновски Ангеловски Тодоровски "
      "Велковски Арсовски Јакимовски Стефановски Андоновски Блажевски",
    f="Стојановска Николовска Трајковска Јовановска Петровска Димитровска Илиевска Стојановска Ристовска "
      "Георгиевска Костовска Митревска Атанасовска Спасовска Наумовска Пановска Симоновска Ангеловска Тодоровска "
      "Велковска Арсовска Јакимовска Стефановска Андоновска Блажевска",
)
LAST["sq"] = ("Hoxha Shehu Dervishi Leka Krasniqi Gashi Berisha Kola Marku Prifti Çela Llesh Basha Koci Rama Meta "
              "Bajrami Hysa Duka Lika Shala Kelmendi Morina Halili Islami Zeqiri Beqiri Aliu Murati Sadiku Xhafa "
              "Kastrati Gjoka Pjetri Nikolla Dushku Mema Topalli Tafa Brahimi")
LAST["ro"] = ("Popescu Popa Pop Radu Dumitru Stan Stoica Gheorghe Matei Ciobanu Ionescu Rusu Munteanu Mihai Florea "
              "Constantin Marin Tudor Dobre Barbu Nistor Dinu Moldovan Ion Serban Lazăr Ene Sandu Cristea Toma "
              "Preda Dragomir Mocanu Voicu Oprea Diaconu Lungu Petrescu Ilie Neagu Vasile Popovici Căpraru Iordache "
              "Stanciu Nedelcu Avram Manea Roman Stănescu Georgescu Dumitrescu Enache")
LAST["ro_MD"] = ("Rusu Ceban Ciobanu Turcan Cebotari Lungu Munteanu Rotari Moraru Sîrbu Popa Cojocaru Țurcanu Bivol "
                 "Postolachi Guțu Roșca Botnari Croitoru Melnic Popescu Bălan Plămădeală Grosu Cazacu Prodan Mereuță "
                 "Ursu Sârbu Dodon Lupu Surdu Railean Chiriac Talmaci Covalenco Leahu")
FIRST["bg"] = dict(
    m="Георги Иван Димитър Николай Петър Христо Стефан Тодор Йордан Васил Атанас Стоян Кирил Ангел Красимир "
      "Пламен Валентин Владимир Цветан Михаил Александър Борислав Любомир Емил Румен Мартин Калоян Виктор Даниел "
      "Симеон Явор Траян Милен Илия Станислав Благой Веселин Огнян Здравко Радослав",
    f="Мария Иванка Елена Йорданка Пенка Надежда Радка Стефка Цветана Виолета Росица Даниела Десислава Гергана "
      "Милена Галина Анна Веселина Красимира Снежана Петя Албена Теодора Виктория Александра Никол Симона Ивана "
      "Габриела Катерина Силвия Бойка Маргарита Румяна Зорница Нели Валентина Теменуга Лиляна Емилия Вяра",
)
LAST["bg"] = dict(
    m="Иванов Георгиев Димитров Петров Николов Христов Стоянов Тодоров Илиев Василев Атанасов Петков Ангелов "
      "Колев Йорданов Маринов Стефанов Попов Михайлов Костов Симеонов Русев Кирилов Павлов Янев Томов Денев "
      "Станчев Вълчев Енчев",
    f="Иванова Георгиева Димитрова Петрова Николова Христова Стоянова Тодорова Илиева Василева Атанасова "
      "Петкова Ангелова Колева Йорданова Маринова Стефанова Попова Михайлова Костова Симеонова Русева Кирилова "
      "Павлова Янева Томова Денева Станчева Вълчева Енчева",
)
FIRST["el"] = dict(
    m="Γεώργιος Ιωάννης Κωνσταντίνος Δημήτριος Νικόλαος Παναγιώτης Βασίλειος Χρήστος Αθανάσιος Μιχαήλ "
      "Ευάγγελος Σπυρίδων Αντώνιος Αναστάσιος Θεόδωρος Ανδρέας Χαράλαμπος Αλέξανδρος Εμμανουήλ Ηλίας Σταύρος "
      "Πέτρος Γρηγόριος Απόστολος Παύλος Στυλιανός Στέφανος Λεωνίδας Άγγελος Φώτιος Διονύσιος Θωμάς Ιάσονας "
      "Μάριος Σωτήριος Κυριάκος Ορέστης Λάμπρος Άρης Φίλιππος",
    f="Μαρία Ελένη Αικατερίνη Βασιλική Σοφία Αγγελική Γεωργία Δήμητρα Κωνσταντίνα Ευαγγελία Παναγιώτα Ιωάννα "
      "Χριστίνα Αναστασία Ειρήνη Θεοδώρα Ευδοκία Αλεξάνδρα Δέσποινα Σταυρούλα Χρυσούλα Φωτεινή Παρασκευή "
      "Αθηνά Ευτυχία Νικολέτα Κυριακή Ζωή Άννα Μαρίνα Δανάη Ελπίδα Στυλιανή Αργυρώ Ολυμπία Χαρίκλεια Ανθή "
      "Μυρτώ Ραφαέλα Φανή",
)
LAST["el"] = dict(
    m="Παπαδόπουλος Παπαδάκης Γεωργίου Οικονόμου Παπαγεωργίου Νικολάου Βασιλείου Κωνσταντινίδης Αθανασίου "
      "Ιωάννου Δημητρίου Παπανικολάου Καραγιάννης Μακρής Αντωνίου Χριστοδούλου Ευαγγέλου Μιχαηλίδης "
      "Αλεξανδρόπουλος Πετρόπουλος Σταυρόπουλος Κωστόπουλος Θεοδωρόπουλος Γιαννόπουλος Λαμπρόπουλος "
      "Χατζηγεωργίου Παπαϊωάννου Καραμανλής Ραφαηλίδης Σπυρόπουλος",
    f="Παπαδοπούλου Παπαδάκη Γεωργίου Οικονόμου Παπαγεωργίου Νικολάου Βασιλείου Κωνσταντινίδου Αθανασίου "
      "Ιωάννου Δημητρίου Παπανικολάου Καραγιάννη Μακρή Αντωνίου Χριστοδούλου Ευαγγέλου Μιχαηλίδου "
      "Αλεξανδροπούλου Πετροπούλου Σταυροπούλου Κωστοπούλου Θεοδωροπούλου Γιαννοπούλου Λαμπροπούλου "
      "Χατζηγεωργίου Παπαϊωάννου Καραμανλή Ραφαηλίδου Σπυροπούλου",
)
LAST["el_CY"] = dict(
    m="Γεωργίου Ιωάννου Κωνσταντίνου Χαραλάμπους Νικολάου Χριστοδούλου Παπαδόπουλος Ανδρέου Αντωνίου "
      "Δημητρίου Σάββα Μιχαήλ Λοΐζου Παναγιώτου Χριστοφόρου Ευαγγέλου Στυλιανού Θεοδώρου Κυριάκου Λαζάρου "
      "Αναστασίου Ιακώβου Χατζηπαναγή Περικλέους Σωκράτους",
    f="Γεωργίου Ιωάννου Κωνσταντίνου Χαραλάμπους Νικολάου Χριστοδούλου Παπαδοπούλου Ανδρέου Αντωνίου "
      "Δημητρίου Σάββα Μιχαήλ Λοΐζου Παναγιώτου Χριστοφόρου Ευαγγέλου Στυλιανού Θεοδώρου Κυριάκου Λαζάρου "
      "Αναστασίου Ιακώβου Χατζηπαναγή Περικλέους Σωκράτους",
)
LAST["tr"] = ("Yılmaz Kaya Demir Şahin Çelik Yıldız Yıldırım Öztürk Aydın Özdemir Arslan Doğan Kılıç Aslan Çetin "
              "Kara Koç Kurt Özkan Şimşek Polat Özcan Korkmaz Çakır Erdoğan Yavuz Can Acar Şen Aktaş Güler Yalçın "
              "Güneş Bozkurt Bulut Keskin Ünal Turan Gül Özer Işık Kaplan Avcı Sarı Tekin Taş Köse Yüksel Ateş "
              "Aksoy Güven Uysal Karakaya Tunç Altun Demirci Erdem Bayram Çiftçi Başaran")

# ---------------------------------------------------------------------------------------- Eastern Europe, Caucasus, Central Asia

FIRST["ru"] = dict(
    m="Александр Сергей Дмитрий Андрей Алексей Максим Евгений Иван Михаил Артём Владимир Николай Денис Павел "
      "Роман Игорь Олег Юрий Виктор Антон Никита Илья Кирилл Егор Даниил Вадим Константин Станислав Виталий "
      "Григорий Борис Анатолий Василий Пётр Георгий Валерий Геннадий Леонид Тимур Руслан Матвей Лев Марк Фёдор "
      "Степан Арсений Глеб Тимофей Ярослав Семён",
    f="Елена Ольга Наталья Татьяна Ирина Светлана Анна Мария Екатерина Юлия Анастасия Марина Людмила Галина "
      "Надежда Валентина Любовь Вера Ксения Дарья Алина Виктория Полина Александра Елизавета Софья Алёна "
      "Кристина Евгения Оксана Лариса Нина Тамара Зоя Лидия Раиса Варвара Арина Ульяна Вероника Диана Милана "
      "Алиса Маргарита Яна Жанна Инна Валерия Василиса",
)
LAST["ru"] = dict(
    m="Иванов Смирнов Кузнецов Попов Васильев Петров Соколов Михайлов Новиков Фёдоров Морозов Волков Алексеев "
      "Лебедев Семёнов Егоров Павлов Козлов Степанов Николаев Орлов Андреев Макаров Никитин Захаров Зайцев "
      "Соловьёв Борисов Яковлев Григорьев Романов Воробьёв Сергеев Кузьмин Фролов Александров Дмитриев Королёв "
      "Гусев Киселёв Ильин Максимов Поляков Сорокин Виноградов Ковалёв Белов Медведев Антонов Тарасов Жуков",
    f="Иванова Смирнова Кузнецова Попова Васильева Петрова Соколова Михайлова Новикова Фёдорова Морозова Волкова "
      "Алексеева Лебедева Семёнова Егорова Павлова Козлова Степанова Николаева Орлова Андреева Макарова Никитина "
      "Захарова Зайцева Соловьёва Борисова Яковлева Григорьева Романова Воробьёва Сергеева Кузьмина Фролова "
      "Александрова Дмитриева Королёва Гусева Киселёва Ильина Максимова Полякова Сорокина Виноградова Ковалёва "
      "Белова Медведева Антонова Тарасова Жукова",
)
FIRST["uk"] = dict(
    m="Олександр Сергій Андрій Володимир Дмитро Іван Микола Віктор Юрій Олег Василь Петро Михайло Ігор Роман "
      "Максим Богдан Тарас Віталій Анатолій Павло Євген Артем Денис Ярослав Степан Григорій Валерій Костянтин "
      "Руслан Назар Остап Матвій Данило Тимофій Владислав Орест Святослав Зиновій Мирослав",
    f="Олена Наталія Тетяна Ірина Світлана Оксана Марія Юлія Людмила Галина Ольга Анна Катерина Вікторія "
      "Надія Валентина Любов Лариса Алла Інна Софія Анастасія Дарина Христина Соломія Мирослава Богдана "
      "Зоряна Ярослава Леся Уляна Олеся Віра Ганна Тамара Ніна Аліна Вероніка Злата Мар'яна",
)
LAST["uk"] = dict(
    m="Мельник Шевченко Бойко Коваленко Бондаренко Ткаченко Ковальчук Кравченко Олійник Шевчук Коваль Поліщук "
      "Бондар Ткачук Марченко Лисенко Руденко Савченко Петренко Клименко Мороз Павленко Кравчук Гончаренко "
      "Левченко Харченко Карпенко Іваненко Мазур Кушнір Ковтун Литвиненко Романенко Вакуленко Гриценко "
      "Андрущенко Зінченко Приходько Федоренко Сидоренко Степаненко Кузьменко Яковенко Дмитренко Остапчук "
      "Іванов Петров Ковальов Волошин Гнатюк",
    f="Мельник Шевченко Бойко Коваленко Бондаренко Ткаченко Ковальчук Кравченко Олійник Шевчук Коваль Поліщук "
      "Бондар Ткачук Марченко Лисенко Руденко Савченко Петренко Клименко Мороз Павленко Кравчук Гончаренко "
      "Левченко Харченко Карпенко Іваненко Мазур Кушнір Ковтун Литвиненко Романенко Вакуленко Гриценко "
      "Андрущенко Зінченко Приходько Федоренко Сидоренко Степаненко Кузьменко Яковенко Дмитренко Остапчук "
      "Іванова Петрова Ковальова Волошина Гнатюк",
)
FIRST["be"] = dict(
    m="Аляксандр Сяргей Андрэй Дзмітрый Аляксей Уладзімір Іван Мікалай Віктар Юрый Павел Максім Міхаіл Раман "
      "Ігар Алег Васіль Пётр Канстанцін Віталь Яўген Артур Дзяніс Антон Кірыл Мікіта Ілья Ягор Арцём Янка "
      "Францішак Тадэвуш Міхась Анатоль Генадзь",
    f="Алена Вольга Наталля Таццяна Ірына Святлана Ганна Марыя Кацярына Юлія Анастасія Марына Людміла Галіна "
      "Надзея Валянціна Любоў Вера Ксенія Дар'я Аліна Вікторыя Паліна Аляксандра Лізавета Соф'я Алеся Крысціна "
      "Яўгенія Ніна Тамара Зоя Лідзія Ядвіга Яніна",
)
LAST["be"] = dict(
    m="Іваноў Пятроў Сідарэнка Кавалёў Мельнік Новік Казлоў Шаўчук Лукашэвіч Карповіч Мароз Жук Багдановіч "
      "Козел Кулік Ткачоў Вашкевіч Шымановіч Клімовіч Лапіцкі Бондар Савіцкі Кузьміч Грыгор'еў Дзмітрыеў "
      "Сямёнаў Арлоў Лебедзеў Барысаў Макараў",
    f="Іванова Пятрова Сідарэнка Кавалёва Мельнік Новік Казлова Шаўчук Лукашэвіч Карповіч Мароз Жук Багдановіч "
      "Козел Кулік Ткачова Вашкевіч Шымановіч Клімовіч Лапіцкая Бондар Савіцкая Кузьміч Грыгор'ева Дзмітрыева "
      "Сямёнава Арлова Лебедзева Барысава Макарава",
)
FIRST["hy"] = dict(
    m="Արմեն Արամ Տիգրան Դավիթ Գագիկ Սամվել Աշոտ Լևոն Հայկ Նարեկ Սարգիս Վահե Գևորգ Կարեն Արթուր Ռուբեն "
      "Արտակ Հովհաննես Մհեր Վարդան Արսեն Գոռ Էդգար Ալեքսանդր Մկրտիչ Հրանտ Արման Վազգեն Սուրեն Անդրանիկ "
      "Հակոբ Միքայել Էրիկ Ռաֆայել Արտյոմ",
    f="Անահիտ Մարիամ Անի Նունե Լուսինե Գայանե Հասմիկ Արմինե Սիրանուշ Մարինե Կարինե Աստղիկ Լիլիթ Նարինե "
      "Տաթևիկ Սոնա Զարուհի Սյուզաննա Ռուզաննա Արփի Շուշան Էլեն Նաիրա Մանե Մերի Անուշ Արմենուհի Ալվարդ "
      "Հրանուշ Սաթենիկ Գոհար Ինգա Լիանա Եվա Սոֆյա",
)
LAST["hy"] = ("Գրիգորյան Սարգսյան Հարությունյան Հովհաննիսյան Խաչատրյան Կարապետյան Վարդանյան Պետրոսյան "
              "Գևորգյան Մկրտչյան Ավետիսյան Հակոբյան Մարտիրոսյան Սահակյան Մանուկյան Ղազարյան Ստեփանյան "
              "Ավագյան Մելքոնյան Առաքելյան Դավթյան Բաղդասարյան Սիմոնյան Ալեքսանյան Աբրահամյան Մովսիսյան "
              "Աղաջանյան Թովմասյան Գալստյան Եղիազարյան Զաքարյան Ներսիսյան Համբարձումյան Բաբայան Մինասյան")
FIRST["ka"] = dict(
    m="გიორგი დავით ირაკლი ლევან ზურაბ ნიკოლოზ ალექსანდრე ლუკა დავითი ბექა გიგა ლაშა შოთა თემური ვახტანგ "
      "გოჩა ნოდარ მამუკა რევაზ თამაზ ზაზა ბესიკ სანდრო დემეტრე საბა ანდრია ილია ტორნიკე ოთარ ვლადიმერ "
      "ნიკა კახა გურამ ავთანდილ მერაბ",
    f="ნინო მარიამ თამარ ნატია ანა ეკატერინე მაია ნანა ქეთევან ლელა ხათუნა მანანა ეთერი ნათია სოფიო ელენე "
      "თეონა ლიკა ნია ანი მარინე ირმა ნესტან ციცინო ლალი ნაზი ლია თამთა ბარბარე ანასტასია მზია ია "
      "ქრისტინე სალომე გვანცა",
)
LAST["ka"] = ("ბერიძე მამედოვი კაპანაძე გელაშვილი მაისურაძე გიორგაძე ლომიძე წიკლაური ბოლქვაძე ნოზაძე ხუციშვილი "
              "შენგელია აბულაძე მიქელაძე ტაბატაძე კვარაცხელია ჯაფარიძე ლომსაძე გოგიჩაიშვილი ჩხეიძე "
              "ნიკოლაიშვილი ბაქრაძე ჯანელიძე ქავთარაძე დავითაშვილი სამხარაძე მელაძე ხარაიშვილი ბერიშვილი "
              "გოგოლაძე ცერცვაძე კიკნაძე მჭედლიშვილი ჩიქოვანი გაბუნია")
_AZ = ("Məmmədov Əliyev Həsənov Hüseynov Quliyev İsmayılov Abbasov Rəhimov Babayev Nəsirov Orucov Qasımov "
       "Cəfərov Kərimov Süleymanov Mustafayev Vəliyev Musayev İbrahimov Hacıyev Əhmədov Bayramov Rüstəmov "
       "Sadıqov Zeynalov Əsgərov Əzizov Novruzov Salmanov İsgəndərov").split()
LAST["az"] = dict(m=" ".join(_AZ), f=" ".join(n + "a" for n in _AZ))
FIRST["kk"] = dict(
    m="Нұрлан Ерлан Асхат Бауыржан Дәурен Ержан Серік Қайрат Марат Нұрсұлтан Әлихан Ерасыл Айбек Арман Дастан "
      "Ерболат Жандос Қанат Мақсат Нұржан Олжас Санжар Талғат Темірлан Әділет Алмас Бекзат Ғалым Дамир Ринат "
      "Мұхтар Айдос Ильяс Мирас Рахат",
    f="Айгүл Гүлнар Жанар Динара Әсел Айжан Сәуле Ләззат Мадина Назерке Аружан Айым Меруерт Жансая Гүлмира "
      "Ақбота Дана Камила Томирис Аяулым Балжан Раушан Салтанат Айнұр Ботагөз Гаухар Жұлдыз Зарина Индира "
      "Қарлығаш Маржан Әйгерім Айдана Нәзира Алия",
)
LAST["kk"] = dict(
    m="Ахметов Омаров Әбенов Сейітов Жұмабаев Нұрланов Қасымов Исаев Сұлтанов Тоқаев Әлиев Бекмұхамбетов "
      "Жақсылықов Оспанов Серікбаев Мұхамедов Байжанов Қайратов Ермеков Сәрсенбаев Нұрмағамбетов Әбдірахманов "
      "Искаков Бекетов Тұрсынов",
    f="Ахметова Омарова Әбенова Сейітова Жұмабаева Нұрланова Қасымова Исаева Сұлтанова Тоқаева Әлиева "
      "Бекмұхамбетова Жақсылықова Оспанова Серікбаева Мұхамедова Байжанова Қайратова Ермекова Сәрсенбаева "
      "Нұрмағамбетова Әбдірахманова Искакова Бекетова Тұрсынова",
)
FIRST["uz"] = dict(
    m="Aziz Jasur Sherzod Bekzod Sardor Javohir Otabek Rustam Timur Farrux Dilshod Akmal Anvar Bahodir Doniyor "
      "Eldor Islom Jamshid Laziz Nodir Odil Ravshan Shoxrux Ulug‘bek Zafar Abdulla Asilbek Behruz Muhammadali "
      "Sanjar Ibrohim Azizbek Alisher Shavkat Umid",
    f="Dilnoza Gulnora Nilufar Madina Malika Shahnoza Zarina Feruza Kamola Sevara Nodira Dilfuza Gulchehra "
      "Mohira Nigora Umida Yulduz Zebo Mavluda Mukhlisa Sabina Sarvinoz Shaxzoda Durdona Gulbahor Laylo "
      "Munisa Oydin Ruxsora Zilola Barno Hilola Iroda Maftuna Xadicha",
)
LAST["uz"] = dict(
    m="Karimov Rahimov Aliyev Yusupov Abdullayev Tursunov Usmonov Ismoilov Ergashev Nazarov Qodirov Sobirov "
      "Xolmatov Raximov Mirzayev Sultonov Jo‘rayev Hasanov Saidov Umarov Rashidov Azimov Salimov To‘xtayev Fayzullayev",
    f="Karimova Rahimova Aliyeva Yusupova Abdullayeva Tursunova Usmonova Ismoilova Ergasheva Nazarova Qodirova "
      "Sobirova Xolmatova Raximova Mirzayeva Sultonova Jo‘rayeva Hasanova Saidova Umarova Rashidova Azimova "
      "Salimova To‘xtayeva Fayzullayeva",
)
FIRST["ky"] = dict(
    m="Азамат Нурлан Бакыт Эрлан Улан Данияр Мирлан Талант Айбек Бекзат Адилет Нурсултан Эмир Арслан Кубанычбек "
      "Алмаз Канат Максат Руслан Тимур Темирлан Жоомарт Медер Санжар Чынгыз Элдияр Кайрат Омурбек Жыргалбек Асан",
    f="Айгүл Айжан Гүлнара Динара Жибек Мээрим Нургүл Айпери Бермет Гүлзат Жылдыз Назира Чолпон Айсулуу "
      "Асель Бегимай Акылай Нурайым Салтанат Толгонай Эльмира Айзада Алтынай Бактыгүл Гүлмира Канышай Мадина",
)
LAST["ky"] = dict(
    m="Асанов Исаков Жапаров Токтогулов Абдыкадыров Садыров Мамытов Турдубаев Осмонов Алиев Бакиев Сатыбалдиев "
      "Кадыров Жээнбеков Бейшеналиев Абдылдаев Карыбеков Эсенгулов Сооронбаев Омуралиев",
    f="Асанова Исакова Жапарова Токтогулова Абдыкадырова Садырова Мамытова Турдубаева Осмонова Алиева Бакиева "
      "Сатыбалдиева Кадырова Жээнбекова Бейшеналиева Абдылдаева Карыбекова Эсенгулова Сооронбаева Омуралиева",
)
FIRST["tg"] = dict(
    m="Фаррух Далер Шерзод Сомон Фирдавс Исмоил Рустам Алишер Бахтиёр Ҷамшед Зафар Комрон Манучеҳр Нозим "
      "Парвиз Рашид Сӯҳроб Тоҳир Умед Хуршед Шаҳром Эмомалӣ Абдулло Бобур Искандар Муҳаммад Карим Саъдӣ",
    f="Мадина Нигора Фарзона Гулнора Зарина Малика Моҳира Нилуфар Парвина Сабрина Таҳмина Шаҳло Дилноза "
      "Гулчеҳра Зулайхо Лайло Меҳрангез Мунира Нозанин Ситора Фотима Ширин Юлдуз Замира Гулбаҳор Рухшона",
)
LAST["tg"] = dict(
    m="Раҳмонов Каримов Алиев Саидов Назаров Шарипов Юсупов Қодиров Исмоилов Мирзоев Давлатов Сафаров "
      "Ҳасанов Нуров Зоиров Боқиев Салимов Азизов Ғаниев Эшонов",
    f="Раҳмонова Каримова Алиева Саидова Назарова Шарипова Юсупова Қодирова Исмоилова Мирзоева Давлатова "
      "Сафарова Ҳасанова Нурова Зоирова Боқиева Салимова Азизова Ғаниева Эшонова",
)
FIRST["tk"] = dict(
    m="Merdan Serdar Batyr Döwlet Myrat Arslan Gurban Berdi Atamyrat Nurmuhammet Maksat Rahman Resul Annamyrat "
      "Begmyrat Dowran Kakajan Meret Nury Orazgeldi Parahat Rustam Sapar Süleýman Şatlyk Täçmyrat Ylham Yhlas",
    f="Aýgül Gülnara Jeren Maýsa Ogulgerek Bahar Dünýä Enejan Gözel Gülşat Jemile Leýli Mähri Nabat Ogulbossan "
      "Selbi Sona Täzegül Umyda Ýazgül Aýna Bibi Durdy Gülälek Läle Merjen Nurjemal Oguljan",
)
LAST["tk"] = dict(
    m="Annaýew Atabaýew Berdiýew Çaryýew Durdyýew Geldiýew Hojaýew Myradow Nurmuhammedow Orazow Rahmanow "
      "Saparow Taganow Welmyradow Ýazmyradow Amanow Baýramow Gurbanow Ataýew Meredow",
    f="Annaýewa Atabaýewa Berdiýewa Çaryýewa Durdyýewa Geldiýewa Hojaýewa Myradowa Nurmuhammedowa Orazowa "
      "Rahmanowa Saparowa Taganowa Welmyradowa Ýazmyradowa Amanowa Baýramowa Gurbanowa Ataýewa Meredowa",
)
FIRST["mn"] = dict(
    m="Бат-Эрдэнэ Батбаяр Ганбаатар Баатар Болд Эрдэнэ Төмөр Ганзориг Мөнх-Эрдэнэ Тэмүүлэн Билгүүн Нямдорж "
      "Энхбаяр Цогт Гантулга Сүхбаатар Алтангэрэл Ганболд Дорж Баярсайхан Мөнхбат Түвшин Эрдэнэбат Отгонбаяр",
    f="Сарангэрэл Оюунчимэг Наран Алтанцэцэг Энхжаргал Номин Мөнхзул Уянга Солонго Ариунаа Цэцэг Гэрэлмаа "
      "Болормаа Нандин-Эрдэнэ Сувд Оюун Анужин Хулан Сарнай Мишээл Ганцэцэг Батцэцэг Одгэрэл Энхтуяа",
)
# Mongolians write the father's name in the genitive before their own given name.
LAST["mn"] = ("Батын Болдын Доржийн Ганбаатарын Баатарын Эрдэнийн Төмөрийн Цогтын Нямдоржийн Сүхбаатарын Дамдины "
              "Лхагвын Пүрэвийн Даваагийн Бямбын Очирын Жамцын Гомбын Дашийн Энхийн Баярын Мөнхийн Ганзоригийн "
              "Алтангэрэлийн Цэрэнгийн")

# ---------------------------------------------------------------------------------------- Iberian regional and insular languages

FIRST["ca"] = dict(
    m="Jordi Josep Joan Antoni Francesc Manel Xavier Marc Pau Pere Albert Carles Jaume Lluís Miquel Ramon Enric "
      "Ferran Sergi David Daniel Alex Arnau Pol Oriol Roger Bernat Martí Gerard Guillem Nil Biel Àlex Eduard Narcís",
    f="Maria Montserrat Núria Anna Laia Marta Mireia Montse Rosa Carme Dolors Mercè Teresa Júlia Laura Clara "
      "Berta Aina Marina Paula Judit Gemma Meritxell Neus Roser Elisabet Cristina Sílvia Aurora Ona Martina Jana "
      "Carla Queralt Pilar",
)
LAST["ca"] = ("Garcia Martínez López Sánchez Rodríguez Fernández Pérez Puig Vila Serra Soler Ferrer Font Roca Pujol "
              "Vidal Martí Mas Costa Bosch Sala Casals Torres Riera Prat Gil Valls Llopis Romeu Camps Coll Domènech "
              "Marcet Grau Pons Rovira Ribas Sabater Torrent Vives Castells Güell Batlle Canals Codina Esteve")
FIRST["eu"] = dict(
    m="Iker Unai Aitor Mikel Jon Asier Gorka Xabier Ander Iñaki Koldo Eneko Julen Imanol Ibai Oier Aritz Jokin "
      "Haritz Beñat Andoni Josu Txomin Patxi Joseba Kepa Igor Iñigo Urko Markel Ekaitz",
    f="Ane Amaia Nerea Leire Ainhoa Itziar Maite Miren Edurne Izaskun Arantxa Garazi Irati June Nahia Uxue "
      "Maialen Olatz Naiara Idoia Oihana Itsaso Jone Irune Aitziber Begoña Nekane Ziortza Haizea Lorea",
)
LAST["eu"] = ("Agirre Etxeberria Garcia Goikoetxea Arrieta Zubizarreta Urrutia Larrañaga Etxebarria Mendizabal "
              "Aranburu Iturbe Otxoa Arregi Elizondo Zabala Ibarra Olabarria Uriarte Bilbao Arana Gorostiaga "
              "Aldekoa Azkue Barrenetxea Bengoetxea Gaztelumendi Irigoien Jauregi Lasa Lizarraga Mujika Ormaetxea "
              "Sarasola Txurruka Urkiola Yarza Zuloaga Elorza Ezkerra")
FIRST["gl"] = dict(
    m="Xosé Manuel Antonio Xoán Francisco Xesús Anxo Brais Iago Roi Xabier Martiño Uxío Breixo Daniel David "
      "Pablo Carlos Miguel Alberto Xurxo Andrés Fernando Diego Adrián Hugo Lois Santiago Xulio Ramón",
    f="María Carme Rosa Uxía Iria Antía Sabela Noa Carmela Xoana Lucía Laura Sara Ana Marta Paula Alba Icía "
      "Aldara Lara Xiana Olalla Eva Natalia Susana Beatriz Cristina Manuela Dolores Pilar",
)
LAST["gl"] = ("García Fernández López Rodríguez González Pérez Martínez Sánchez Vázquez Castro Otero Álvarez Díaz "
              "Varela Rey Gómez Iglesias Novoa Lorenzo Pereira Fraga Suárez Blanco Méndez Barreiro Seoane Domínguez "
              "Rivas Carballo Vilariño Pazos Souto Lema Pena Casal Couto Nogueira Outeiro Tubío Regueiro")
FIRST["ga"] = dict(
    m="Seán Pádraig Séamus Liam Ciarán Cathal Colm Dónall Eoin Fionn Conor Cian Oisín Darragh Diarmuid Éamonn "
      "Tadhg Ruairí Niall Aodhán Cillian Lorcan Peadar Micheál Tomás Donncha Fearghal Caoimhín Rónán Senan",
    f="Máire Siobhán Aoife Niamh Caoimhe Sinéad Orla Áine Gráinne Róisín Clodagh Eimear Saoirse Ciara Bríd "
      "Síle Nóra Úna Deirdre Muireann Fiadh Éabha Aisling Méabh Sorcha Laoise Caitríona Nuala Róise Ailbhe",
)
LAST["ga"] = dict(
    m="Ó Murchú Ó Ceallaigh Ó Súilleabháin Breathnach Mac Gearailt Ó Briain Ó Broin Ó Riain Ó Conchúir Ó Néill "
      "Ó Raghallaigh Ó Dochartaigh Mac Cárthaigh Ó Gallchóir Ó Dónaill Ó Loingsigh Mac Mathúna Ó Flaithearta "
      "Ó Sé Ó Dubhghaill Mac Aodha Ó Máille de Búrca Ó Cuinn Mac Giolla",
    f="Ní Mhurchú Ní Cheallaigh Ní Shúilleabháin Breathnach Nic Gearailt Ní Bhriain Ní Bhroin Ní Riain "
      "Ní Chonchúir Ní Néill Ní Raghallaigh Ní Dhochartaigh Nic Cárthaigh Ní Ghallchóir Ní Dhónaill Ní Loingsigh "
      "Nic Mhathúna Ní Fhlaithearta Ní Shé Ní Dhubhghaill Nic Aodha Ní Mháille de Búrca Ní Chuinn Nic Giolla",
)
FIRST["cy"] = dict(
    m="Dafydd Gareth Rhys Owain Iwan Huw Aled Dylan Gethin Emyr Geraint Gwyn Ieuan Llewelyn Meirion Rhodri "
      "Siôn Tomos Trystan Cai Osian Elis Ifan Gruffydd Hywel Alun Bryn Emrys Gwilym Macsen",
    f="Angharad Bethan Catrin Cerys Eleri Ffion Gwen Gwenllian Heledd Lowri Mari Megan Nia Non Rhian Rhiannon "
      "Seren Sian Siwan Tesni Alaw Elin Ffion Glesni Haf Llinos Manon Mererid Nerys Eirlys",
)
LAST["cy"] = ("Jones Williams Davies Evans Thomas Roberts Lewis Hughes Morgan Griffiths Edwards Owen Price Jenkins "
              "Rees Lloyd Parry Phillips Morris James Powell Pritchard Bowen Vaughan Rowlands Pugh Howells Prosser "
              "ap Siôn Wyn Llywelyn Gruffudd Meredith Elis Humphreys Mathias Watkins")

# ---------------------------------------------------------------------------------------- Arabic, Hebrew, Persian, Pashto, Urdu

FIRST["ar"] = dict(
    m="محمد أحمد علي عبد الله خالد عمر يوسف إبراهيم حسن حسين عبد الرحمن سعد فهد سلطان ماجد فيصل ناصر "
      "سعيد طارق مصطفى محمود عادل كريم هشام وليد زياد سامي رامي باسل مازن نبيل جمال صالح عبد العزيز "
      "تركي بندر نواف مشعل راشد حمد منصور عثمان أنس بلال حمزة زيد عمار مالك ياسر أيمن",
    f="فاطمة مريم عائشة خديجة زينب نور سارة ليلى هدى منى رنا دانة لينا ريم جميلة أمل هند سلمى رحاب "
      "نادية سعاد سميرة هالة رانيا دعاء آية إيمان أسماء شيماء نورة لطيفة عبير غادة منار ياسمين جنى "
      "رهف لمى شهد حلا روان بسمة وفاء هبة سناء",
)
FIRST["ar_MAG"] = dict(
    m="محمد أحمد يوسف عبد الله مصطفى إبراهيم عمر علي حسن حمزة أيوب يونس رشيد سعيد عبد الرحيم عبد القادر "
      "عبد الكريم عبد اللطيف عبد العزيز خالد كريم هشام طارق نبيل جمال مراد سفيان أنس إلياس زكرياء "
      "بلال عادل رضا فؤاد منير نور الدين صلاح الدين عز الدين بدر وليد",
    f="فاطمة خديجة مريم عائشة زينب سلمى أمينة نادية سعاد حليمة رشيدة نعيمة مليكة لطيفة حياة سميرة "
      "إيمان أسماء هند سارة ياسمين كوثر وفاء نجاة حنان سهام بشرى نوال ليلى هاجر إكرام سكينة رجاء "
      "دنيا ريم آية شيماء منال",
)
LAST["ar_GULF"] = ("العتيبي القحطاني الشمري الدوسري الغامدي الزهراني الحربي المطيري العنزي الشهري السبيعي البلوشي "
                   "الكعبي المنصوري الهاشمي النعيمي الظاهري الفلاسي المهيري الشامسي الكواري المري الهاجري العجمي "
                   "الرشيدي السعدي البلوشي الحارثي الرواحي البوسعيدي الزدجالي الخليفة آل ثاني آل نهيان الجابر "
                   "السويدي المزروعي الكتبي القاسمي السليطي الخاطر")
LAST["ar_EG"] = ("محمد أحمد علي حسن إبراهيم محمود مصطفى عبد الله السيد عبد الرحمن سليمان عثمان خليل يوسف منصور "
                 "شريف عبد العزيز فاروق رمضان عبد الفتاح الشريف النجار الشاذلي المصري البدوي الجمال عبد الحميد "
                 "فتحي صالح سالم حمدي زكي رشدي عبد الغني الخولي الصعيدي عبد المنعم درويش عوض")
LAST["ar_LEV"] = ("الخطيب حداد نصار خوري عيسى سليمان حمدان عودة يوسف منصور صالح العلي الحسن الأحمد الشامي "
                  "المصري النابلسي الحلبي الدمشقي قاسم عبد الله سعادة جابر نجم الزعبي العمري المجالي الطراونة "
                  "العبادي الرفاعي البطاينة الحسيني النشاشيبي الشريف مراد غانم شحادة فرح حنا")
LAST["ar_IQ"] = ("الجبوري التميمي الدليمي العبيدي الربيعي الزبيدي الشمري الساعدي الموسوي الحسيني الكعبي "
                 "العزاوي البياتي الخفاجي الجنابي السامرائي العاني الكبيسي الحيدري الطائي المالكي الأسدي "
                 "الحلي البصري الكاظمي النجفي العلوي الياسري اللامي الفتلاوي")
LAST["ar_MAG"] = ("العلوي الإدريسي بنعلي بنسعيد التازي الفاسي المراكشي الشرقاوي البقالي العمراني الحسني "
                  "بوزيد بلحاج بن يوسف بن عمر بن علي التونسي الطرابلسي الجزائري بوتفليقة بلقاسم حمدي "
                  "بن صالح الزين الصغير الكبير الشاوي القبايلي الأمازيغي بنكيران بوعزيزي العياري المرزوقي")
LAST["ar_LY"] = ("الورفلي المقريف الترهوني الزنتاني المصراتي القذافي السويحلي الفيتوري الشريف البرعصي العبيدي "
                 "المسماري الكيلاني الغرياني بن عمران الطرابلسي الزوي المنفي البرغثي الدرسي الهوني الأطرش")
FIRST["he"] = dict(
    m="דוד משה יוסף אברהם יעקב יצחק דניאל מיכאל אריאל נועם איתי עומר יונתן אורי אלון עידו יהונתן רועי "
      "גיא תומר אייל אבי שמואל חיים מאיר אהרון בנימין יהודה שלמה אליהו רפאל עמית אסף ניר רון יואב "
      "איתן אלעד עמרי",
    f="שרה רחל לאה רבקה מרים אסתר חנה נועה מאיה תמר יעל שירה מיכל רוני הילה ליאת אורית דנה עדי נטע "
      "טל שני אביגיל אילנה גלית סיגל ענבל קרן רותם שקד אלה ליה אגם יובל הדר מור עינב נגה ורד",
)
LAST["he"] = ("כהן לוי מזרחי פרץ ביטון דהן אברהם פרידמן אזולאי מלכה כץ יוסף דוד עמר אוחיון חדד גבאי בן דוד "
              "שפירא אשכנזי גולדברג רוזנברג שטרן סויסה אלון ברק שמעוני חזן נחום בן חיים קליין פישר ויס גרינברג "
              "אדלר זילברמן טל שרון רביבו יעקב")
FIRST["fa"] = dict(
    m="محمد علی حسین رضا مهدی امیر حسن مصطفی سعید احمد محمدرضا علیرضا امیرحسین ابوالفضل سجاد جواد "
      "مجید مسعود حمید وحید فرهاد بهرام کامران پویا آرش کوروش داریوش سیاوش بابک نیما پیمان شهرام "
      "کیوان امید هادی یاسین آرمین سینا پارسا",
    f="فاطمه زهرا مریم زینب سارا نرگس مهسا مینا نازنین الهام شیرین لیلا پریسا فرشته سمیرا نسرین "
      "مهناز آزاده رویا شهلا ژیلا ستاره یاسمن هستی آیدا نیلوفر ترانه بهاره سحر مرجان پروین فریبا "
      "هانیه کیمیا ریحانه محدثه",
)
LAST["fa"] = ("محمدی حسینی احمدی رضایی موسوی کریمی رحیمی جعفری صادقی حیدری نوری اکبری قاسمی عباسی کاظمی "
              "هاشمی مرادی سلیمانی طاهری زارعی یوسفی نجفی شریفی امیری کامرانی توکلی فرهادی بهرامی تهرانی "
              "اصفهانی شیرازی تبریزی قربانی رستمی صالحی نظری منصوری باقری خسروی")
FIRST["ps"] = dict(
    m="احمد محمد عبدالله نجیب الله حمید الله کریم رحیم عبدالرحمن عبدالغني حبیب الله ذبیح الله سمیع الله "
      "عزیز الله اسد الله زلمی خالد بشیر فرید عمر یوسف جاوید نعمت الله همایون میرویس اجمل",
    f="ملاله ګلالۍ زرمینه شکیلا نازیه فریبا مرجان ګلپاڼه پلوشه شبنم ناهید فوزیه لیلا سپوږمۍ زرغونه "
      "ثریا حمیده عایشه مریم فاطمه نرګس روښانه",
)
LAST["ps"] = ("احمدزی یوسفزی محمدزی پوپلزی بارکزی اڅکزی نورزی علیزی شینواری مومند افریدی خټک وزیر ځدراڼ "
              "منګل کاکړ ترکی هوتک غلزی ساپی سلطاني کریمی حکیمي")
FIRST["ur"] = dict(
    m="محمد احمد علی حسن حسین عثمان بلال حمزہ عمر زین عبداللہ عمران آصف کاشف فیصل عدنان شاہد طارق نوید "
      "زبیر فہد سعد رضوان جنید کامران سلمان عرفان ارسلان حیدر عباس شعیب وسیم ندیم ذیشان عامر سہیل",
    f="عائشہ فاطمہ زینب مریم حرا ثنا آمنہ سعدیہ رابعہ مہوش صبا ندا اقرا اقصیٰ بشریٰ اسماء ثمینہ نازیہ "
      "فرح خدیجہ لائبہ انعم کرن شازیہ روبینہ طاہرہ شبانہ عظمیٰ نادیہ ہما سدرہ جویریہ",
)
LAST["ur"] = ("خان احمد علی حسین شاہ ملک قریشی شیخ بٹ چوہدری اقبال اختر مرزا رضا صدیقی بیگ عباسی جاوید اسلم "
              "رانا گل چیمہ بھٹی اعوان یوسف انور ہاشمی زیدی رضوی جعفری نیازی آفریدی خٹک درانی میمن بلوچ رحمان "
              "فاروق نواز سعید محمود")

# ---------------------------------------------------------------------------------------- South Asia

FIRST["hi"] = dict(
    m="राहुल अमित राजेश सुनील अनिल विजय संजय रमेश सुरेश अजय मनोज प्रदीप राकेश दीपक अशोक विकास आकाश "
      "रोहित अंकित नितिन सौरभ गौरव अभिषेक आदित्य अर्जुन विशाल हर्ष करण यश आरव विवान अनुराग प्रकाश "
      "महेश दिनेश गणेश नरेश मुकेश योगेश सचिन अमर",
    f="प्रिया पूजा अनीता सुनीता गीता सीता रीता मीना नेहा ज्योति कविता ममता सरिता रेखा आरती अंजलि "
      "दीपिका स्वाति निशा रानी लक्ष्मी पार्वती सुमन शालिनी श्वेता रश्मि मोनिका सोनिया काजल साक्षी "
      "आराध्या अनन्या दिव्या इशिता कृतिका तन्वी वंदना उषा आशा",
)
LAST["hi"] = ("शर्मा वर्मा गुप्ता सिंह कुमार पटेल शाह मेहता जोशी अग्रवाल यादव चौहान ठाकुर मिश्रा पांडे तिवारी "
              "दुबे श्रीवास्तव सक्सेना त्रिपाठी चतुर्वेदी द्विवेदी राठौर राजपूत मलिक कपूर खन्ना चोपड़ा मल्होत्रा "
              "भाटिया अरोड़ा सेठी बंसल गोयल जैन रस्तोगी शुक्ला बाजपेयी उपाध्याय रावत नेगी बिष्ट")
FIRST["mr"] = dict(
    m="राहुल अमित सचिन संजय सुनील अनिल विजय प्रकाश महेश गणेश संदीप प्रशांत निलेश योगेश तुषार "
      "अभिजीत मंगेश सागर आकाश ओंकार प्रथमेश सिद्धेश विनायक दत्तात्रय शिवाजी बाळासाहेब अजित रोहन "
      "आदित्य अथर्व",
    f="प्रिया पूजा स्नेहा अश्विनी मनीषा सुप्रिया वैशाली शुभांगी रूपाली सायली मृणाल अर्चना सुनीता "
      "कविता माधुरी शीतल प्राजक्ता स्वाती रेश्मा वर्षा सविता लता आशा शारदा मीनल अनुजा गौरी ऋतुजा "
      "तन्वी सानिका",
)
LAST["mr"] = ("पाटील जाधव शिंदे पवार देशमुख कुलकर्णी देशपांडे जोशी गायकवाड चव्हाण भोसले कदम माने सावंत "
              "गोखले आपटे फडके केळकर रानडे गोडबोले वाघ मोरे शेळके थोरात काळे साळुंखे धुमाळ लोखंडे शिर्के "
              "नाईक राणे")
FIRST["ne"] = dict(
    m="राम श्याम हरि कृष्ण विष्णु गोपाल रमेश सुरेश दिनेश राजेश विनोद प्रकाश नारायण शिव गणेश दीपक "
      "सन्तोष सुमन रवि अनिल सुनिल बिकास प्रविण सुजन आयुष प्रजवल रोशन बिपिन कमल बिनोद",
    f="सीता गीता सरिता सविता कमला लक्ष्मी पार्वती सुनिता अनिता मीना रीता माया शान्ति सुशीला "
      "गंगा यमुना सृजना प्रतिभा अञ्जली पूजा रश्मी सुस्मिता समीक्षा प्रकृति आस्था निकिता सुमिना "
      "बिनिता रेखा",
)
LAST["ne"] = ("श्रेष्ठ तामाङ गुरुङ राई मगर लिम्बु शेर्पा थापा अधिकारी पौडेल शर्मा कार्की खड्का बस्नेत भट्टराई "
              "ढकाल घिमिरे कोइराला पाण्डे जोशी उप्रेती आचार्य सुवेदी न्यौपाने लामिछाने महर्जन शाक्य बज्राचार्य "
              "प्रधान राणा")
FIRST["bn"] = dict(
    m="মোহাম্মদ আব্দুল রহিম করিম হাসান হোসেন আলী রফিক সাকিব তানভীর ইমরান আরিফ শফিক জাহিদ কামরুল "
      "মাহমুদ রাশেদ সুমন রাজু সাইফুল নাজমুল মেহেদী রাকিব ফাহিম অনিক সৌরভ অমিত সুব্রত দীপক প্রদীপ "
      "অভিজিৎ অর্ণব শুভ রাহুল সঞ্জয় বিশ্বজিৎ তন্ময় রবি",
    f="ফাতেমা আয়েশা খাদিজা নাসরিন শাহনাজ রোকসানা সালমা জান্নাতুল ফারজানা সুমাইয়া তাসলিমা নুসরাত "
      "মারিয়া সাদিয়া লাবণ্য রুমানা শারমিন তানিয়া মিতু রিয়া প্রিয়া দীপা মৌমিতা অনন্যা সুস্মিতা "
      "পৌলমী শ্রাবন্তী রূপা লক্ষ্মী সরস্বতী মিনতি সুমিতা অর্পিতা",
)
# বেগম, খাতুন and আক্তার close women's names only.
LAST["bn_BD"] = dict(
    both="হোসেন রহমান ইসলাম আহমেদ খান চৌধুরী আলী শেখ সরকার মজুমদার তালুকদার ভূঁইয়া হক হাসান কবির সিদ্দিকী "
         "করিম মোল্লা প্রধান",
    m="উদ্দিন মিয়া", f="বেগম খাতুন আক্তার")
LAST["bn_IN"] = ("চট্টোপাধ্যায় বন্দ্যোপাধ্যায় মুখোপাধ্যায় গঙ্গোপাধ্যায় ভট্টাচার্য চক্রবর্তী ঘোষ বসু দত্ত সেন "
                 "দাস রায় সাহা পাল মিত্র গুহ সরকার মজুমদার ব্যানার্জি চ্যাটার্জি মুখার্জি বিশ্বাস মণ্ডল নস্কর "
                 "হালদার প্রামাণিক দে কর সিংহ")
FIRST["ta"] = dict(
    m="முருகன் கார்த்திக் சரவணன் செந்தில் ராஜேஷ் சுரேஷ் ரமேஷ் விக்னேஷ் அருண் பாலாஜி கணேஷ் மணி "
      "வெங்கடேஷ் சிவா பிரபு ராஜா குமார் அரவிந்த் தினேஷ் பிரகாஷ் ஆனந்த் விஜய் சூர்யா அஜித் கௌதம் "
      "ஹரிஷ் மகேஷ் ஸ்ரீநிவாசன் சுப்பிரமணியன் ராமசாமி கண்ணன் இளங்கோ",
    f="லட்சுமி பிரியா கவிதா மீனா சுமதி தேவி ஜெயா சரஸ்வதி பார்வதி அனிதா ஷாலினி திவ்யா கீதா வசந்தா "
      "கலா சித்ரா ராதா உமா பத்மா இந்திரா மஞ்சுளா ரம்யா சங்கீதா ஐஸ்வர்யா நந்தினி கயல்விழி தமிழ்செல்வி "
      "அமுதா வள்ளி செல்வி",
)
LAST["ta"] = ("முருகன் சுப்பிரமணியன் ராமசாமி கிருஷ்ணன் வேலுசாமி பழனிசாமி சண்முகம் நடராஜன் ராஜேந்திரன் "
              "கந்தசாமி அண்ணாமலை ஆறுமுகம் பெருமாள் மாரியப்பன் சின்னசாமி சுந்தரம் ஸ்ரீநிவாசன் வெங்கடேசன் "
              "ஐயர் பிள்ளை முதலியார் செட்டியார் நாயக்கர் கவுண்டர் தேவர் நாடார்")
FIRST["te"] = dict(
    m="వెంకటేష్ శ్రీనివాస్ రాజేష్ సురేష్ రమేష్ నాగరాజు రవి కృష్ణ సాయి కిరణ్ ప్రసాద్ మహేష్ శ్రీకాంత్ "
      "చంద్రశేఖర్ వేణు గోపాల్ రామారావు సత్యనారాయణ వంశీ చైతన్య అభిరామ్ హర్ష తేజ అర్జున్ నవీన్",
    f="లక్ష్మి సరస్వతి పద్మ సుజాత రాధ సావిత్రి శ్రీదేవి అనిత స్వాతి కవిత దీప్తి మాధవి సంధ్య హేమ "
      "వాణి జ్యోతి రమ్య శిరీష ప్రియాంక మౌనిక హారిక సాహితి అనూష భవాని కల్యాణి",
)
LAST["te"] = ("రెడ్డి నాయుడు రావు చౌదరి శర్మ వర్మ రాజు గౌడ్ యాదవ్ శాస్త్రి పాటిల్ కుమార్ దాస్ శెట్టి "
              "కొండా బొల్లా పొట్లూరి గుంటుపల్లి వల్లభనేని కామినేని తుమ్మల చెన్నుపాటి")
FIRST["gu"] = dict(
    m="અમિત રાજેશ મહેશ સુરેશ રમેશ નરેશ કિરણ હિતેશ જીગ્નેશ ભાવેશ મેહુલ કેતન પરેશ નિલેશ હાર્દિક "
      "ચિરાગ પ્રકાશ વિપુલ દિનેશ ધર્મેશ જયેશ સંજય પ્રતીક રોહન આરવ",
    f="પ્રિયા હેતલ નેહા પૂજા કિંજલ ભાવના દીપ્તિ મીના ગીતા રીટા નિશા જાગૃતિ કૃપા ફાલ્ગુની ધારા "
      "માનસી રીના સ્નેહા હિના ઉર્વી જલ્પા ખુશી પાયલ શ્રેયા આયુષી",
)
LAST["gu"] = ("પટેલ શાહ મહેતા દેસાઈ જોશી પંડ્યા ત્રિવેદી વ્યાસ ભટ્ટ પરમાર ચૌહાણ સોલંકી રાઠોડ ઠાકોર "
              "મકવાણા પરીખ ગાંધી મોદી દવે ઠક્કર અમીન ચૌધરી શેઠ કોઠારી")
FIRST["kn"] = dict(
    m="ರಮೇಶ್ ಸುರೇಶ್ ಮಂಜುನಾಥ್ ನಾಗರಾಜ್ ಪ್ರಕಾಶ್ ರಾಘವೇಂದ್ರ ಶಿವಕುಮಾರ್ ಕುಮಾರ್ ರವಿ ವಿಜಯ್ ಶ್ರೀನಿವಾಸ್ "
      "ಗಣೇಶ್ ಸಂತೋಷ್ ಪ್ರಶಾಂತ್ ಕಿರಣ್ ಅರುಣ್ ಚಂದ್ರಶೇಖರ್ ವೆಂಕಟೇಶ್ ಮಹೇಶ್ ದೀಪಕ್",
    f="ಲಕ್ಷ್ಮಿ ಸರಸ್ವತಿ ಗೀತಾ ಸುಮಾ ಶೋಭಾ ಪದ್ಮಾ ಕಾವ್ಯ ದೀಪಾ ರೇಖಾ ಸುಧಾ ವಾಣಿ ಅನಿತಾ ಸವಿತಾ ಶ್ವೇತಾ ಪೂಜಾ "
      "ಮಮತಾ ಭಾರತಿ ರಶ್ಮಿ ಅರ್ಚನಾ ಸಂಧ್ಯಾ",
)
LAST["kn"] = ("ಗೌಡ ಶೆಟ್ಟಿ ರಾವ್ ಹೆಗ್ಡೆ ಭಟ್ ನಾಯಕ್ ಕುಲಕರ್ಣಿ ಪಾಟೀಲ್ ಶರ್ಮಾ ರೆಡ್ಡಿ ಪೈ ಕಾಮತ್ ಶೆಣೈ ಆಚಾರ್ಯ "
              "ಜೋಶಿ ಹಿರೇಮಠ್ ದೇಸಾಯಿ ಮೂರ್ತಿ ಸ್ವಾಮಿ ಪ್ರಭು")
FIRST["ml"] = dict(
    m="രാജേഷ് സുരേഷ് അനിൽ സുനിൽ രമേശ് ബിജു ഷിജു സന്തോഷ് പ്രദീപ് വിനോദ് മനോജ് ജോസഫ് ജോൺ തോമസ് "
      "മുഹമ്മദ് അബ്ദുൽ അജയ് അരുൺ വിഷ്ണു ഹരി കൃഷ്ണൻ ശ്രീജിത്ത് രാഹുൽ അഖിൽ ജിതിൻ",
    f="ലക്ഷ്മി സരിത ബിന്ദു സിന്ധു മിനി ഷീല ഗീത രമ്യ ദിവ്യ അനു അഞ്ജു ശ്രീദേവി മേരി ഏലിയാമ്മ ഫാത്തിമ "
      "ആയിഷ പ്രിയ രശ്മി നീതു ആതിര അശ്വതി ഗോപിക അമൃത",
)
LAST["ml"] = ("നായർ മേനോൻ പിള്ള കുറുപ്പ് നമ്പൂതിരി വാര്യർ പണിക്കർ ഉണ്ണിത്താൻ തോമസ് ജോസഫ് വർഗീസ് മാത്യു "
              "കുര്യൻ ചാക്കോ ജോർജ് അബ്രഹാം ഈപ്പൻ മുഹമ്മദ് കോയ ഹാജി നമ്പ്യാർ ഷേണായ് കമ്മത്ത്")
FIRST["pa"] = dict(
    m="ਗੁਰਪ੍ਰੀਤ ਹਰਪ੍ਰੀਤ ਮਨਪ੍ਰੀਤ ਜਸਪ੍ਰੀਤ ਗੁਰਮੀਤ ਹਰਜੀਤ ਜਸਵਿੰਦਰ ਕੁਲਦੀਪ ਸੁਖਵਿੰਦਰ ਬਲਵਿੰਦਰ ਅਮਰਜੀਤ "
      "ਰਣਜੀਤ ਗੁਰਦੀਪ ਮਨਜੀਤ ਪਰਮਜੀਤ ਇੰਦਰਜੀਤ ਜਗਦੀਪ ਨਵਜੋਤ ਅਰਸ਼ਦੀਪ ਹਰਮਨ ਕਰਨਵੀਰ ਗੁਰਵਿੰਦਰ",
    f="ਹਰਪ੍ਰੀਤ ਮਨਪ੍ਰੀਤ ਗੁਰਪ੍ਰੀਤ ਜਸਪ੍ਰੀਤ ਕਿਰਨਦੀਪ ਪਰਮਿੰਦਰ ਸੁਖਵਿੰਦਰ ਰਾਜਵਿੰਦਰ ਅਮਨਦੀਪ ਨਵਨੀਤ "
      "ਸਿਮਰਨ ਹਰਲੀਨ ਗੁਰਲੀਨ ਜਸਲੀਨ ਮਨਦੀਪ ਰਮਨਦੀਪ ਬਲਜੀਤ ਸੰਦੀਪ ਪ੍ਰਭਜੋਤ ਨਵਜੋਤ",
)
LAST["pa"] = ("ਸਿੰਘ ਕੌਰ ਗਿੱਲ ਸੰਧੂ ਸਿੱਧੂ ਢਿੱਲੋਂ ਗਰੇਵਾਲ ਬਰਾੜ ਧਾਲੀਵਾਲ ਮਾਨ ਬਾਜਵਾ ਰੰਧਾਵਾ ਚੀਮਾ ਸੇਖੋਂ "
              "ਔਲਖ ਵਿਰਕ ਬੈਂਸ ਸੈਣੀ ਅਰੋੜਾ ਕਪੂਰ")
FIRST["si"] = dict(
    m="නිමල් සුනිල් කමල් අජිත් චමින්ද රුවන් ප්‍රසන්න සමන් ලලිත් ගාමිණී මහින්ද ප්‍රදීප් නුවන් කසුන් "
      "චතුර සඳුන් දිනේෂ් ඉසුරු තිලින පසිඳු",
    f="කුමාරි නිලන්ති චන්ද්‍රිකා දිල්රුක්ෂි සඳමාලි නදීෂා ශානිකා ඉරේෂා තරංගා හිරුණි සචිනි නිමාෂා "
      "දිනූෂා අයේෂා මධුෂිකා කවින්ද්‍යා සෙව්වන්දි ඉෂාරා රශ්මි ප්‍රියංකා",
)
LAST["si"] = ("පෙරේරා ප්‍රනාන්දු සිල්වා ද සිල්වා බණ්ඩාර ජයසූරිය විජේසිංහ රාජපක්ෂ සේනානායක ගුණවර්ධන "
              "දිසානායක හේරත් කුමාරසිංහ රත්නායක වික්‍රමසිංහ ජයවර්ධන අබේසේකර කරුණාරත්න ගමගේ සමරසිංහ")

# ---------------------------------------------------------------------------------------- East Asia

FIRST["zh_Hans"] = dict(
    m="伟 强 磊 军 勇 杰 涛 斌 超 明 刚 平 辉 鹏 华 飞 鑫 波 宇 浩 凯 健 俊 帆 帅 旭 宁 龙 林 阳 建华 "
      "建国 志强 志明 文斌 晓东 海涛 国强 子轩 浩然 宇轩 梓豪 俊杰 博文 天宇 一鸣 子豪 家豪",
    f="芳 娜 敏 静 丽 艳 娟 霞 秀英 桂英 玲 婷 雪 慧 莹 倩 颖 琳 洁 欣 红 梅 兰 燕 萍 丹 晶 妍 "
      "欣怡 梓涵 诗涵 子涵 雨涵 一诺 佳怡 思彤 可欣 紫涵 晓燕 丽娟 美玲 海燕 春梅",
)
LAST["zh_Hans"] = ("王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 高 林 罗 郑 梁 谢 宋 唐 许 韩 冯 邓 曹 "
                   "彭 曾 肖 田 董 袁 潘 于 蒋 蔡 余 杜 叶 程 苏 魏 吕 丁 任 沈 姚 卢 姜 崔 钟 谭 陆 汪 范 金 "
                   "石 廖 贾 夏 韦 付 方 白 邹 孟 熊 秦 邱 江 尹 薛 闫 段 雷 侯 龙 史 陶 黎 贺 顾 毛 郝 龚 邵 "
                   "万 钱 严 欧阳")
FIRST["zh_Hant"] = dict(
    m="家豪 志明 俊傑 建宏 俊宏 志偉 志豪 宗翰 承恩 冠宇 柏翰 宇翔 彥廷 承翰 品睿 宥廷 子睿 哲瑋 "
      "建志 文雄 明輝 國華 信宏 偉倫 冠廷 博文 柏宇 昱辰 睿恩 士傑",
    f="淑芬 美玲 雅婷 怡君 淑惠 雅惠 欣怡 佳穎 詩涵 宜蓁 思妤 品妍 子晴 心怡 佩君 惠如 婉婷 "
      "靜怡 筱涵 郁婷 宜庭 佳蓉 美惠 秀英 麗華 淑貞 曉雯 芷若 語彤 沛晴",
)
LAST["zh_Hant"] = ("陳 林 黃 張 李 王 吳 劉 蔡 楊 許 鄭 謝 郭 洪 曾 邱 廖 賴 周 徐 蘇 葉 莊 呂 江 何 蕭 羅 高 "
                   "潘 簡 朱 鍾 彭 游 詹 胡 施 沈 余 趙 盧 梁 顏 柯 孫 魏 翁 戴 范 宋 方 鄧 杜 傅 侯 曹 薛 丁 "
                   "歐陽 司馬")
FIRST["ja"] = dict(
    m="翔太 大輔 健太 拓也 直樹 和也 達也 誠 隆 浩 健一 大樹 翔 蓮 悠真 湊 陽翔 大和 悠斗 颯太 樹 "
      "陸斗 一郎 裕太 亮 学 修 剛 正人 博之 智也 雄一 秀樹 勇気 海斗 蒼 律 朝陽 陽太 拓海",
    f="陽子 恵子 京子 幸子 美穂 由美子 真由美 智子 裕子 久美子 愛 美咲 さくら 結衣 陽菜 葵 凛 "
      "結菜 芽依 美羽 莉子 楓 彩花 七海 優花 真央 千尋 麻衣 明美 直美 舞 香織 沙織 彩 遥 美月 "
      "紗希 理恵 奈々 花子",
)
LAST["ja"] = ("佐藤 鈴木 高橋 田中 伊藤 渡辺 山本 中村 小林 加藤 吉田 山田 佐々木 山口 松本 井上 木村 林 "
              "斎藤 清水 山崎 森 池田 橋本 阿部 石川 山下 中島 石井 小川 前田 岡田 長谷川 藤田 後藤 近藤 "
              "村上 遠藤 青木 坂本 斉藤 福田 太田 西村 藤井 金子 岡本 藤原 中野 三浦 原田 中川 松田 竹内 "
              "小野 田村 中山 和田 石田 森田 上田 原 柴田 酒井 工藤 横山 宮崎 宮本 内田 高木 安藤 谷口 "
              "大野 丸山 今井 高田 藤本 武田 村田 上野 杉山 増田 平野 大塚 千葉 久保 松井 小島 岩崎 桜井")
FIRST["ko"] = dict(
    m="민준 서준 도윤 예준 시우 하준 주원 지호 지후 준우 준서 건우 현우 우진 선우 민재 현준 연우 "
      "정우 승현 성민 영수 영호 영철 상철 성호 동현 재현 준호 정훈 성진 상훈 민수 지훈 태현 동욱",
    f="서연 서윤 지우 서현 민서 하은 하윤 윤서 지유 지민 채원 수아 지아 지윤 은서 다은 예은 수빈 "
      "영희 순자 미숙 경희 정희 미경 영숙 은주 지영 수진 혜진 은정 미영 현정 선영 유진 소연 민지",
)
LAST["ko"] = ("김 이 박 최 정 강 조 윤 장 임 한 오 서 신 권 황 안 송 류 전 홍 고 문 양 손 배 백 허 유 남 "
              "심 노 하 곽 성 차 주 우 구 민 진 나 지 엄 채 원 천 방 공 현 함 변 염 여 추 도 소 석 선 설 "
              "마 길 연 위 표 명 기 반 왕 금 옥 육 인 맹 제 모 남궁 황보 제갈 선우")

# ---------------------------------------------------------------------------------------- South-east Asia

FIRST["th"] = dict(
    m="สมชาย สมศักดิ์ สมพงษ์ ประเสริฐ วิชัย สุชาติ ณัฐพล ธนพล กิตติพงษ์ อนุชา ชัยวัฒน์ ธีรวัฒน์ "
      "ปิยะพงษ์ วีระพงษ์ สุรชัย อภิชาติ พงศกร ภาณุวัฒน์ ศุภชัย ธนวัฒน์ กฤษดา ณัฐวุฒิ จักรพันธ์ "
      "วรวุฒิ ประยุทธ สมบัติ บุญมี ทองดี ชาญชัย เอกชัย",
    f="สมศรี สมใจ มาลี ประภา วันเพ็ญ สุนิสา กาญจนา รัตนา พรทิพย์ ศิริพร นิตยา อรุณี จันทร์เพ็ญ "
      "สุภาพร ปิยะนุช ณัฐธิดา กมลชนก ธิดารัตน์ พิมพ์ชนก ชนิดา อัญชลี วิไลวรรณ ศศิธร สุดารัตน์ "
      "นภัสสร ปวีณา ภัทราภรณ์ วรรณา บุษบา ดวงใจ",
)
LAST["th"] = ("สุขสวัสดิ์ ศรีสุข แสงทอง วงศ์ใหญ่ รุ่งเรือง ทองมา บุญมา ชัยมงคล ศรีวงศ์ เจริญผล สมบูรณ์ "
              "ประเสริฐสุข จันทร์หอม พึ่งบุญ แก้วมณี ทองคำ มีสุข ศรีอ่อน สิทธิชัย วัฒนากุล ธนากร อินทร์แก้ว "
              "บุญเรือง นาคสุข สายทอง ใจดี พรหมมา ปัญญาวงศ์ จันทร์แก้ว เพชรรัตน์")
FIRST["vi"] = dict(
    m="Minh Hùng Dũng Tuấn Hải Long Nam Sơn Phong Quang Thành Trung Đức Hoàng Khánh Bảo Huy Anh Tùng Thắng "
      "Việt Hiếu Cường Toàn Phúc Lộc Tài Nghĩa Vinh Khoa Đạt Quân Hiển Thiện Tâm",
    f="Lan Hương Hoa Mai Linh Ngọc Thảo Trang Hằng Thu Hà Nga Vy Nhung Yến Phương Huyền Thủy Loan Quỳnh "
      "Dung Hạnh Giang Trinh My Chi Oanh Diệp Uyên Thanh Tuyết Nhi Ánh Vân",
)
LAST["vi"] = ("Nguyễn Trần Lê Phạm Hoàng Huỳnh Phan Vũ Võ Đặng Bùi Đỗ Hồ Ngô Dương Lý Đào Đinh Mai Trịnh Lâm Tô "
              "Hà Tạ Chu Lưu Cao Quách Tăng Lương Thái Kiều Đoàn Châu La Triệu Hứa Phùng")
FIRST["id"] = dict(
    m="Budi Agus Andi Eko Dedi Hendra Joko Bambang Rudi Yudi Ahmad Muhammad Rizky Dimas Fajar Arif Dwi Adi Bayu "
      "Rahmat Wahyu Hadi Iwan Teguh Slamet Sutrisno Suharto Indra Yoga Reza Fikri Ilham Bagus Aditya Galih",
    f="Siti Sri Dewi Ani Rina Ratna Wati Yuni Lestari Fitri Nur Putri Ayu Indah Wulan Maya Sari Dian Intan "
      "Kartika Rahayu Susanti Endang Nining Nurul Aisyah Anisa Citra Dinda Nabila Salsabila Amelia Rani",
)
LAST["id"] = ("Saputra Wijaya Santoso Pratama Kusuma Hidayat Setiawan Nugroho Gunawan Susanto Wibowo Siregar "
              "Nasution Harahap Lubis Simanjuntak Sihombing Hutapea Situmorang Sinaga Tanjung Rahman Hakim Putra "
              "Utama Halim Hartono Suryadi Permana Kurniawan Firmansyah Purnama Syahputra Hasibuan Manurung Tambunan")
FIRST["ms"] = dict(
    m="Muhammad Ahmad Mohd Abdul Amir Hafiz Faizal Azman Zulkifli Rosli Hisham Ismail Razak Hakim Haziq Danial "
      "Irfan Aiman Firdaus Syafiq Khairul Nazri Rizal Shahrul Fadzil Hamzah Iskandar Farid Syahmi Adam",
    f="Siti Nur Nurul Aisyah Fatimah Aminah Zainab Noraini Rohani Salmah Rozita Norazah Farah Nadia Aina Alya "
      "Syafiqah Hidayah Izzati Amirah Balqis Hanis Zulaikha Sofea Qistina Maisarah Syuhada Liyana Najwa Husna",
)
# The second part of a Malay name is the father's given name.
LAST["ms"] = ("Abdullah Ahmad Ismail Ibrahim Hassan Hussin Othman Osman Yusof Salleh Omar Ali Rahman Razak Aziz "
              "Mohamed Hamid Kassim Jaafar Mahmud Sulaiman Harun Zakaria Idris Musa Yahya Zainal Rashid Karim Hashim")
FIRST["km"] = dict(
    m="សុខា ដារ៉ា វណ្ណា សុភ័ក្ត្រ រតនា វិចិត្រ សំណាង ពិសិដ្ឋ បុប្ផា សុវណ្ណ ចាន់ថា សុផល វិសាល "
      "ភារុណ សុធា ច័ន្ទ សំអាត សុខុម រិទ្ធី បញ្ញា",
    f="សុភា ចាន់ធី ស្រីពៅ សុគន្ធា ដាលីន វណ្ណី ស្រីនិច សុភាព ម៉ាលីស សុខលី ចន្ទ្រា រក្សា "
      "សុវណ្ណារី ស្រីល័ក្ខ បូផា ធីតា សោភា លីដា នារី សុខនី",
)
LAST["km"] = ("សុខ ចាន់ លី ហេង ឈឹម គឹម ស៊ុន ម៉ៅ សៅ ពេជ្រ អ៊ុំ ខៀវ នួន ជា ហ៊ុន ឡុង ទេព វង្ស ស៊ឹម មាស")
FIRST["lo"] = dict(
    m="ສົມພອນ ບຸນມີ ສົມສັກ ຄໍາພອນ ສີສະຫວາດ ບົວພັນ ພອນສະຫວັນ ສຸລິຍາ ວັນໄຊ ທອງສະຫວັນ ໄຊຍະສິດ "
      "ສົມບັດ ຄໍາແພງ ບຸນເລີດ ວິໄລພອນ ອານຸສອນ",
    f="ສົມຈິດ ບົວລາ ຄໍາມະນີ ນາລີ ພອນທິບ ວິໄລວັນ ສຸດາລາ ມະນີວັນ ດາລາວັນ ແສງເດືອນ ບຸນຍົງ "
      "ຈັນທະວົງ ອໍລະທິບ ສີດາ ນິດສະດາ ພູວົງ",
)
LAST["lo"] = ("ພົມມະວົງ ສີຫາລາດ ວົງສາ ແກ້ວມະນີ ສຸລິວົງ ພົມມະຈັນ ໄຊຍະວົງ ຄໍາມະນີວົງ ບຸບຜາ ສີສຸລິດ "
              "ດວງສະຫວັນ ອິນທະວົງ ພັນທະວົງ ສຸວັນນະລາດ ແສງອາລຸນ")
FIRST["my"] = dict(
    m="အောင် ကျော် ဇော် မင်း သန့် ထွန်း ဝင်း မျိုး နိုင် လွင် သိန်း ဟိန်း ဖြိုး ရဲ စိုး ချစ် ညီ ဇေယျာ",
    f="အေး ခင် စန်း မြ သီတာ နွယ် ဖြူ သက် နီလာ ယုဇနာ မေ သဇင် ဝါ ချို ဇင် ပပ နန္ဒာ စု",
)
# Burmese has no family names: a name is two or three syllables; the second part is drawn here.
LAST["my"] = "ဦး ကို လင်း ထက် နိုင် ဦး အောင် ကျော် မြင့် ဝင်း စိုး ထွန်း မော် ဇော် သူ ဟန် ကြည် မွန် ဖြူ သန္တာ"

# ---------------------------------------------------------------------------------------- Africa

FIRST["tz"] = dict(
    m="John Joseph Juma Hamisi Baraka Emmanuel Daudi Salim Rashidi Ally Hassani Idrisa Mussa Omari Amani "
      "Godfrey Elia Petro Paulo Yohana Frank Michael Jumanne Abdallah Ramadhani Saidi Shabani Athumani Bakari Selemani",
    f="Mary Neema Rehema Amina Zawadi Halima Mwanaisha Fatuma Asha Mwajuma Grace Esther Agnes Joyce Upendo "
      "Tumaini Imani Furaha Saida Zuhura Mariamu Anna Happiness Rose Elizabeth Lucy Winfrida Subira Mwanaidi Salma",
)
LAST["tz"] = ("Mwakyusa Mushi Massawe Kimaro Lyimo Swai Mrema Msuya Mtui Shirima Moshi Urassa Temba Kweka Minja "
              "Mwakalinga Mwamba Nyerere Kikwete Magufuli Mkapa Mwinyi Salim Juma Hassani Ally Rashidi Mohamedi "
              "Omari Bakari Kombo Makame Chande Mbwana Njau Mollel Laizer Mungure")
FIRST["am"] = dict(
    m="አበበ ብርሃኑ ተስፋዬ ዳዊት ሰለሞን ዮሐንስ መሐመድ ታደሰ ግርማ ሙሉጌታ ኃይሉ ደረጀ ቢኒያም ዮናስ ሳሙኤል "
      "አብርሃም ገብረ መድኅን ተሾመ ካሳ ዘውዱ ፍቃዱ ጌታቸው ኤርሚያስ ናትናኤል ሚካኤል",
    f="አልማዝ ትዕግሥት መሠረት ሰላማዊት ሄለን ብርቱካን ፋጡማ ማርታ ሜሮን ቤተልሔም ሕይወት ራሔል ሳራ "
      "ትርሐስ ዘውዲቱ ወይንሸት ፀሐይ የሺ አስቴር ሰብለ ኤልሳቤጥ ሊያ ሔዋን ቃልኪዳን",
)
# Ethiopians carry their father's given name as the second name.
LAST["am"] = ("አበበ ብርሃኑ ተስፋዬ ዳዊት ሰለሞን ዮሐንስ መሐመድ ታደሰ ግርማ ሙሉጌታ ኃይሉ ደረጀ ገብረ ሥላሴ ወልደ ማርያም "
              "ኃይለ ማርያም ተሾመ ካሳ ዘውዱ ፍቃዱ ጌታቸው አለሙ በቀለ ደስታ ከበደ አሰፋ")
FIRST["af"] = dict(
    m="Johan Pieter Willem Hendrik Johannes Jacobus Francois Andries Gert Christo Dewald Ruan Stefan Hennie "
      "Danie Jaco Riaan Schalk Marius Louis Wynand Gerhard Jan Koos Frikkie Deon Kobus Morné Wian Juan",
    f="Anna Maria Elize Annelie Marietjie Susanna Elsabe Carina Riana Liezl Mariska Anel Chanel Lize Nadia "
      "Monique Ilse Hanlie Jana Karla Mia Lara Zanri Annemarie Hester Sunette Retha Magda Petro Lindi",
)
LAST["af"] = ("van der Merwe Botha Pretorius du Plessis van Wyk Nel Venter Coetzee Fourie Kruger Smit Joubert "
              "Steyn Swanepoel Louw Visser Olivier du Toit Marais Jacobs Potgieter Erasmus Viljoen Le Roux "
              "Vermeulen van Zyl Meyer Engelbrecht Bezuidenhout Strydom Mostert Muller Cronje Grobler Theron Badenhorst")
FIRST["zu"] = dict(
    m="Sipho Thabo Bongani Mandla Themba Sibusiso Lwazi Siyabonga Sizwe Thulani Musa Jabulani Vusi Nkosinathi "
      "Sandile Mduduzi Lungelo Sifiso Bheki Mthokozisi Ayanda Andile Njabulo Khaya Zwelethu Muzi Sabelo",
    f="Nomvula Thandiwe Lindiwe Zanele Ntombi Nokuthula Busisiwe Ayanda Sinethemba Amahle Thandeka Nonhlanhla "
      "Ntombifuthi Zodwa Minenhle Nosipho Zinhle Nandi Lungile Khanyisile Sibongile Thembeka Hlengiwe Zama Nokwanda",
)
LAST["zu"] = ("Dlamini Nkosi Ndlovu Khumalo Zulu Ngcobo Mkhize Shabalala Mthembu Buthelezi Sithole Cele Gumede "
              "Mahlangu Mabaso Ntuli Zungu Mthethwa Ngubane Majola Msomi Hadebe Ngema Mbatha Xulu Zondi Mchunu "
              "Nxumalo Shezi Biyela Khanyile Ndaba Hlongwane Magwaza Madlala")

LAST_ALIAS = {
    "en_JM": "en_JM",
    "es_PE": "es_PE",
    "it_CH": "it_CH",
}

# Surnames of each Arab country: its tribes and families, without the ruling families of
# the other states (a Saudi named آل نهيان reads wrong).
LAST["ar_SA"] = ("العتيبي القحطاني الشمري الدوسري الغامدي الزهراني الحربي المطيري العنزي الشهري السبيعي العسيري "
                 "الشهراني المالكي الجهني البقمي الرشيدي السهلي اليامي الحارثي العمري الأحمدي الخالدي السلمي "
                 "الثبيتي الرويلي التميمي الزهراني الفيفي المحمدي")
LAST["ar_AE"] = ("الكعبي المنصوري الهاشمي النعيمي الظاهري الفلاسي المهيري الشامسي السويدي المزروعي الكتبي القاسمي "
                 "المري الرميثي العامري البلوشي النقبي الزعابي الحمادي الشحي الطنيجي العلي الدرمكي المرر الجنيبي "
                 "المطروشي الخييلي الحوسني")
LAST["ar_KW"] = ("العجمي المطيري الرشيدي العنزي الهاجري العتيبي الشمري العازمي الدوسري الظفيري الكندري البناي "
                 "الصقر الغانم المرزوق الخرافي الرومي الفهد الحمد البدر الشايع القناعي العوضي الكليب الرفاعي "
                 "السالم الإبراهيم")
LAST["ar_QA"] = ("الكواري المري الهاجري السليطي الخاطر المهندي النعيمي العطية الكبيسي المناعي الأنصاري البوعينين "
                 "المفتاح الدرويش العمادي الملا السويدي الخليفي الجابر المسند السادة العبيدلي الحمادي اليافعي "
                 "القحطاني الدوسري")
LAST["ar_BH"] = ("الدوسري المناعي الجلاهمة البنعلي الكوهجي العريض الزياني كانو المؤيد الشيراوي الجشي العصفور "
                 "الستري البحارنة المحميد الحداد الموسوي العلوي السيد البوعينين الرميحي الذوادي الغتم المسلم "
                 "الخاجة فخرو")
LAST["ar_OM"] = ("الرواحي الحارثي البلوشي الزدجالي الهنائي الكندي العبري الشكيلي البوسعيدي الريامي المعمري "
                 "الغافري السعدي الحبسي البطاشي المسكري العامري الشحي البادي الفارسي الجابري المحروقي الهاشمي "
                 "الخروصي اليحيائي الكلباني")
LAST["ar_JO"] = ("الزعبي العمري المجالي الطراونة العبادي الرفاعي البطاينة الخطيب الحياري العدوان الفايز الشوبكي "
                 "الروسان الخصاونة القضاة النسور الدعجة الحديد الخريشا المعايطة الحوراني العزام الزيود الشرايري "
                 "حداد نصار عودة الحمود الصمادي")
LAST["ar_LB"] = ("الخوري حداد نصر الله الحسيني فرنجية جعجع شمعون الأسعد الحريري كرامي الصلح سلام عون الجميل "
                 "بري الخليل حمادة جنبلاط أرسلان عيسى الحاج سعادة أبو جودة نجار فرح الحلبي شحادة مكارم "
                 "عطالله ضاهر بيضون")
LAST["ar_SY"] = ("الحلبي الدمشقي الشامي الحمصي الأتاسي القوتلي العظم الخطيب الحسن الأحمد العلي الإدلبي "
                 "الحموي الجباوي الحريري المقداد الزعبي الأيوبي البيطار العطار المصري الكردي الساعاتي العمر "
                 "الحسين الخوري حداد الشيخ الجاسم")
LAST["ar_PS"] = ("النشاشيبي الحسيني الخالدي الدجاني النابلسي الشريف البرغوثي التميمي المصري الشكعة الجعبري "
                 "القواسمي الطويل عودة حنانيا الخطيب عبد الهادي طوقان الأغا الشوا أبو شنب الريس الحلو زقوت "
                 "صايغ مراد قاسم")
LAST["ar_MA"] = ("العلوي الإدريسي بنعلي بنسعيد التازي الفاسي المراكشي الشرقاوي البقالي العمراني الحسني "
                 "بنكيران الصقلي بناني الودغيري الكتاني برادة السوسي الرحماني البوعزاوي الزياني أمزيان أوعلي "
                 "الدكالي الشاوني التطواني الريفي بوزيد")
LAST["ar_DZ"] = ("بن علي بن يوسف بوزيد بلحاج بلقاسم بوتفليقة بن صالح سعداني بوضياف مسعودي حمادي عمراني بن عمر "
                 "زروال مهري بلعيد قاسمي بوشارب شريف حداد بلعباس منصوري بن جلول رحماني عيساوي ساحلي "
                 "بن ناصر قرين تواتي")
LAST["ar_TN"] = ("الطرابلسي العياري المرزوقي بوعزيزي الجبالي الغنوشي السبسي بن علي الشابي الحمامي المهيري "
                 "الصفاقسي الجندوبي القفصي الكافي بن سالم بن عمار بوزيد الزواري التونسي بلحاج الفرجاني "
                 "الهمامي الدريدي الورغي الشريف")
LAST["es_BO"] = ("Mamani Quispe Condori Choque Flores Mendoza Gutiérrez Vargas Rojas Huanca Ticona Limachi Apaza "
                 "Chambi Colque Cruz Fernández García López Rodríguez Pérez Gonzales Vásquez Torrez Chávez Aguilar "
                 "Ramos Cusi Poma Yujra Callisaya Laura Copa Alanoca Villca Rocha Montaño Soliz Arce")
FIRST["ar_EG"] = dict(
    m="محمد أحمد محمود مصطفى علي حسن حسين إبراهيم يوسف عمر خالد طارق عمرو شريف هشام وليد كريم أيمن ياسر "
      "إسلام أشرف سامح عادل عماد حازم رامي مينا بيشوي جرجس ماجد تامر عصام سيد رضا صلاح جمال حمدي فتحي "
      "عبد الله عبد الرحمن مروان زياد يحيى أنس",
    f="فاطمة مريم نور سارة منى هدى دعاء آية إيمان أسماء شيماء رحاب ياسمين منة سلمى ندى هبة رانيا نادية "
      "سعاد سميرة هالة أميرة إسراء مروة دينا رشا غادة عبير سمر مي هند ليلى نيرة ملك جنى حبيبة فرح مارينا "
      "كريمة عزة",
)
FIRST["az"] = dict(
    m="Əli Məhəmməd Hüseyn Həsən Elvin Elçin Rəşad Orxan Tural Ramil Vüsal Kamran Fərid Murad Nicat Ülvi Rauf "
      "Elnur Emin Anar Samir Cavid Rövşən Elşən Zaur Vüqar Tərlan Nihad Seymur Mübariz İlham Heydər Rəşid "
      "Çingiz Kənan Ayxan Tofiq Namiq Rafael Ceyhun Fuad Ziya Yusif Ömər İbrahim Rüstəm Xəyal Fəxri Şahin",
    f="Aynur Günay Leyla Nərgiz Səbinə Aysel Ülviyyə Gülnar Nigar Lalə Könül Sevinc Fidan Aytən Xədicə Zəhra "
      "Məryəm Nuray Aydan Elnarə Şəbnəm Türkan Gülər Sevda Nərmin Rəna Aygün Vüsalə Səadət Aygül Fatimə "
      "Ulduz Zərifə Mehriban Gülşən Samirə Ləman Arzu Zümrüd Həcər Lamiyə Günel Əsmə Pərvin Rüxsarə",
)
FIRST["ro_MD"] = dict(
    m="Ion Vasile Gheorghe Nicolae Mihai Andrei Alexandru Sergiu Victor Vladimir Igor Dumitru Constantin Ștefan "
      "Valeriu Petru Iurie Radu Dan Cristian Adrian Eugen Vlad Mihail Maxim Daniel Nicu Octavian Veaceslav "
      "Vitalie Marin Tudor Valentin Pavel Ilie Grigore Anatol Vadim Dorin Corneliu",
    f="Maria Elena Ana Tatiana Natalia Olga Ina Svetlana Valentina Ludmila Nina Irina Aurelia Doina Lilia "
      "Cristina Mariana Angela Victoria Diana Daniela Alexandra Ecaterina Liliana Silvia Viorica Galina "
      "Lucia Rodica Veronica Nadejda Larisa Mihaela Carolina Corina Iulia Adriana Stela Eugenia Zinaida",
)
# Bengali first names of the two countries: Bangladesh's Muslim majority and West Bengal's
# Hindu one (a name drawn from both would pair আলী with পাল).
FIRST["bn_BD"] = dict(
    m="মোহাম্মদ আব্দুল রহিম করিম হাসান হোসেন আলী রফিক সাকিব তানভীর ইমরান আরিফ শফিক জাহিদ কামরুল মাহমুদ "
      "রাশেদ সুমন রাজু সাইফুল নাজমুল মেহেদী রাকিব ফাহিম অনিক জুবায়ের রিয়াদ মাহফুজ নাঈম শাহরিয়ার ফয়সাল "
      "তারেক মাসুদ",
    f="ফাতেমা আয়েশা খাদিজা নাসরিন শাহনাজ রোকসানা সালমা জান্নাতুল ফারজানা সুমাইয়া তাসলিমা নুসরাত মারিয়া "
      "সাদিয়া রুমানা শারমিন তানিয়া মিতু সাবরিনা নাদিয়া আফসানা ফাহমিদা তাহমিনা মাহমুদা",
)
FIRST["bn_IN"] = dict(
    m="সৌরভ অমিত সুব্রত দীপক প্রদীপ অভিজিৎ অর্ণব শুভ রাহুল সঞ্জয় বিশ্বজিৎ তন্ময় রবি অরিন্দম দেবাশিস কৌশিক "
      "সুদীপ পার্থ সৌমিত্র অনির্বাণ রাজীব শুভজিৎ সন্দীপ",
    f="লাবণ্য রিয়া প্রিয়া দীপা মৌমিতা অনন্যা সুস্মিতা পৌলমী শ্রাবন্তী রূপা লক্ষ্মী সরস্বতী মিনতি সুমিতা অর্পিতা "
      "দেবযানী মধুমিতা সুচিত্রা ঋতুপর্ণা পাপিয়া সঙ্গীতা তনুশ্রী",
)

# ---------------------------------------------------------------------------------------- Frequencies
#
# The lists above are drawn from one entry at a time, so a name's share of the draws is its
# share of the list's slots. The builder repeats each surname in proportion to the share of
# the population bearing it. SURNAME_SHARES holds, per surname key, the shares (per cent of
# the population) that a national statistic gives for the commonest names (cited in
# data/SOURCES.md); the rest of the list shares what is left, falling off with rank and never
# above the last cited name. Keys without a statistic fall off with rank alone
# (SURNAME_RANK_FALLOFF): the lists are written commonest first.

SURNAME_SHARES = {
    # Statistics Korea, 2015 Population and Housing Census (surname and clan results).
    "ko": ("KOSIS 2015", dict(김=21.5, 이=14.7, 박=8.4, 최=4.7, 정=4.3, 강=2.3, 조=2.1, 윤=2.1, 장=2.0, 임=1.6,
                              한=1.5, 오=1.5, 서=1.5, 신=1.4, 권=1.4, 황=1.4, 안=1.4, 송=1.3, 전=1.1, 홍=1.1)),
    # Vietnam publishes no surname census: the shares widely reported from registry samples.
    "vi": ("VN registry samples", {"Nguyễn": 38.4, "Trần": 11.0, "Lê": 9.5, "Phạm": 7.1, "Hoàng": 3.0, "Huỳnh": 2.1,
                                   "Phan": 4.5, "Vũ": 2.0, "Võ": 1.9, "Đặng": 2.1, "Bùi": 2.0, "Đỗ": 1.4, "Hồ": 1.3,
                                   "Ngô": 1.3, "Dương": 1.0, "Lý": 0.5}),
    # Ministry of Public Security, national household-register surname survey (2007).
    "zh_Hans": ("MPS 2007", dict(王=7.25, 李=7.19, 张=6.83, 刘=5.38, 陈=4.53, 杨=3.08, 赵=2.29, 黄=2.23, 周=2.05,
                                 吴=2.05, 徐=1.67, 孙=1.54, 胡=1.31, 朱=1.26, 高=1.00, 林=0.97, 何=1.06, 郭=1.15,
                                 马=1.44, 罗=0.86)),
    # Ministry of the Interior (Taiwan), national name statistics (2018).
    "zh_Hant": ("MOI 2018", dict(陳=11.1, 林=8.3, 黃=6.0, 張=5.3, 李=5.1, 王=4.1, 吳=4.0, 劉=3.2, 蔡=2.9, 楊=2.7)),
    # INE, Estadística de nombres y apellidos (Padrón continuo), first surname.
    "es": ("INE", {"García": 3.1, "Rodríguez": 1.9, "González": 1.9, "Fernández": 1.9, "López": 1.8,
                   "Martínez": 1.8, "Sánchez": 1.7, "Pérez": 1.6, "Gómez": 1.0, "Martín": 1.0}),
    # Ministry of the Interior (Hungary), register of personal data: family names (2020).
    "hu": ("BM 2020", {"Nagy": 2.4, "Kovács": 2.2, "Tóth": 2.0, "Szabó": 1.9, "Horváth": 1.7}),
    # Statistics Denmark, Navne (family names of the population, 2023).
    "da": ("DST 2023", {"Nielsen": 4.2, "Jensen": 4.1, "Hansen": 3.6, "Pedersen": 2.6, "Andersen": 2.7}),
    # Statistics Sweden, Namnstatistik (surnames of the population, 2023).
    "sv": ("SCB 2023", {"Andersson": 2.1, "Johansson": 2.1, "Karlsson": 1.9}),
}

# Rank fall-off of the lists without a statistic: the entry of rank r weighs 1 / (r + 2) ** x.
SURNAME_RANK_FALLOFF = 0.5
