"""Written lists of first names that sound the same, and of names that must not be taken for
each other, per language, for tuning and testing the balanced same-sounding search.

Written from general knowledge of how the names are said in each language, not from any
phonetic algorithm (which would favour the method that shares it).

- SAME: each line is one group of spellings said alike in that language (Stephen and Steven
  in English, Thijs and Tijs in Dutch, Jimena and Ximena in Spanish). Only spellings that a
  speaker of the language says the same way are grouped: Sophie and Sophia, or Anne and Anna,
  are related names that sound different, so they are in no group.
- GENDER: male and female forms of one name that are said differently (Michael and Michelle,
  Giovanni and Giovanna, Khaled and Kholoud): a search for one must not offer the other.
  Pairs said identically in the language (French Michel and Michelle, Frédéric and Frédérique)
  are left out: no search by sound can tell them apart, and none should.
- CLOSE: different names whose spellings are close (José and Josué, Jeffrey and Jerry, Omar
  and Amr, Mohamed and Mahmoud).

A line of names separated by spaces; a group or pair counts in a country only when at least
two of its names are rows of that country. COUNTRIES says where each language's lists apply.
"""

from __future__ import annotations

COUNTRIES = {
    "en": ["GB", "IE", "US", "CA", "ZA", "JM"],
    "fr": ["FR", "BE", "CH", "LU", "CA", "HT"],
    "nl": ["NL", "BE"],
    "de": ["DE", "AT", "CH", "LU"],
    "nordic": ["NO", "SE", "DK"],
    "es": ["ES", "MX", "AR", "CO", "CL", "PE", "EC", "BO", "GT", "CR", "PA", "UY", "PR", "HN",
           "SV"],
    "pt": ["PT", "BR", "AO"],
    "it": ["IT", "CH"],
    "ar": ["EG", "SA", "MA", "DZ", "TN", "JO", "LB", "SY", "IQ", "PS", "YE", "LY", "AE", "KW",
           "QA", "BH", "OM", "SD"],
    "pl": ["PL"],
    "el": ["GR", "CY"],
    "ru": ["RU", "UA", "BY", "KZ", "KG", "UZ", "TJ", "MD"],
}

SAME = {
    "en": """
        Stephen Steven Stephon
        Sean Shaun Shawn Shaune
        Geoffrey Jeffrey Jeffery Jeffry
        Aidan Aiden Ayden Aydan Aden
        Catherine Katherine Kathryn Cathryn Katharine Catharine Kathrine
        Caitlin Kaitlyn Katelyn Caitlyn Kaitlin Katelynn
        Philip Phillip Filip
        Matthew Mathew
        Alan Allan Allen
        Brian Bryan Brien
        Carl Karl
        Eric Erik Erick
        John Jon
        Jonathan Jonathon Johnathan Jonothan
        Sara Sarah
        Hannah Hanna
        Rebecca Rebekah Rebecka Rebeca
        Zoe Zoey Zoie
        Chloe Khloe Cloe
        Madison Madisyn Maddison Madyson
        Ashley Ashleigh Ashlee Ashlie
        Kayleigh Kayley Kaylee Kailey Kaleigh Kaley
        Haley Hayley Hailey Haleigh Hailee
        Lindsay Lindsey Linsey Lyndsey Lyndsay
        Kelly Kelli Kellie Kellee
        Terry Terri Terrie Teri
        Tracy Tracey Tracie
        Stacy Stacey Stacie
        Jodie Jody Jodi
        Nicky Nikki Nicki Nickie Niki
        Vicky Vicki Vikki Vickie
        Debbie Debby Debi
        Bobby Bobbie Bobbi
        Billy Billie
        Toby Tobey
        Connor Conor Conner Konnor
        Callum Calum Kallum
        Cameron Kameron Camron
        Jayden Jaden Jaiden Jaydon Jaydan Jaedon
        Brayden Braden Braeden Braydon Braiden
        Isaac Isaak Izaak Izaac
        Zachary Zackary Zachery Zackery Zakary
        Jacob Jakob
        Mohammed Muhammad Mohammad Mohamed Muhammed Mohamad
        Marc Mark Marck
        Marcus Markus
        Lucas Lukas
        Nicholas Nicolas Nickolas Nikolas
        Teresa Theresa
        Katie Katy Katey
        Amy Aimee Aimie
        Ann Anne
        Molly Mollie
        Ellie Elly Elli
        Isabel Isobel Isabelle Isabell
        Elizabeth Elisabeth
        Lily Lilly Lillie Lilli
        Millie Milly Milli
        Freddie Freddy
        Jamie Jaime Jaimie Jayme
        Gemma Jemma
        Jenny Jennie Jenni
        Joanne Joann
        Leanne Lianne Leann Leeann Leanna
        Megan Meghan Meagan Meaghan Megann
        Lawrence Laurence Lorence
        Stuart Stewart
        Graham Graeme Grahame
        Alistair Alastair Alasdair Alaster Allister
        Ian Iain
        Kieran Ciaran Kieron Ciarán Keiran
        Niamh Neve Neave
        Ciara Kiera Keira Kiara Kierra
        Dylan Dillon Dillan
        Rhys Reece Reese Rees
        Gary Garry Garey
        Jerry Gerry
        Jeremy Jeremey
        Phoebe Pheobe
        Sophie Sophy
        Emily Emilee Emely
        Abigail Abigale Abbigail
        Kirsty Kirstie Kirsti
        Dean Deane
        Neil Neal Neill Neale
        Clare Claire Clair
        Caroline Carolline
        Louisa Luisa
        Shannon Shanon Shannen
        Sharon Sharron Sharen
        Karen Karin Caren Karyn
        Sheila Shelagh Sheela
        Shirley Shirlee
        Steph Stef
        Tony Toni Tonie
        Jackie Jacky Jacki
        Frankie Franky
        Ricky Rickie Rikki Ricki
        Danny Dannie Dany
        Johnny Jonny Johnnie Jonnie
        Ronnie Ronny
        Kenny Kennie
        Benny Bennie
        Mickey Micky Mikey
        Layla Laila Leyla Lailah
        Mia Miah
        Leah Lea Lia
        Aaliyah Aliyah Aliya
        Nevaeh Neveah
        Khalil Kalil
        Tyrone Tyron
        Shane Shayne Shain
        Wayne Wain
        Craig Kraig
        Clark Clarke
        Colin Collin
        Alex Alecks Alexx
        Max Maxx
        Jaxon Jackson Jaxson
        Mason Maison Maeson
        Nathaniel Nathanael Nathanial
        Devin Devon Devan Devyn
        Kristen Kristin Kristyn
        Kristy Kristie Christy Christie Kristi
        Christopher Kristopher Cristopher
        Christian Kristian Cristian
        Christina Kristina Cristina
        Cathy Kathy Kathie Cathie
        Carly Carlie Karlie Karly
        Kerry Kerri Kerrie
        Cheryl Sheryl Cheryll
        Sherry Sherri Sherrie
        Jessie Jessy Jessi
        Jasmine Jasmin Jazmin Jazmine Jasmyn
        Rachel Rachael Rachell
        Michael Micheal Mychael
    """,
    "fr": """
        Mathieu Matthieu Matthieux
        Mickaël Michaël Mikaël Mickael Michael Mikael
        Nathalie Natalie Nathaly Nathalye
        Sylvie Silvie
        Sylvain Silvain
        Stéphanie Stéphany Stefanie Stephanie
        Jérémy Jérémie Jeremy Jeremie
        Rémi Rémy Remi Remy
        Lorène Laurène Lorraine Laurene
        Hélène Élène Helene
        Céline Séline Celine
        Kévin Kevin
        Loïc Loick Loïck Loic
        Yann Yan
        Yannick Yanick Yannik Yanik
        Mathis Mattis Mathys Matis
        Théo Teo Théau
        Lucas Lukas
        Nicolas Nicholas Nikolas
        Chloé Cloé Chloe Khloé
        Zoé Zoe Zoey
        Léa Lea Léah Leah
        Inès Ines Inés Inèss
        Maëva Maeva Maéva
        Océane Oceane Océanne
        Anne Ann
        Annie Anny
        Jessica Jessika Jéssica
        Jonathan Jonatan Johnathan
        Thomas Tomas
        Cédric Sédric Cedric
        Cyril Cyrille Ciril
        Eric Éric Erik
        Frédéric Fréderic Frederic
        Gaël Gael Gahel
        Isabelle Isabel Izabelle
        Laetitia Lætitia Létitia Laëtitia
        Mélanie Melanie Mélany
        Valérie Valerie
        Sébastien Sebastien
        Maxime Maxyme
        Alexis Alexy
        Quentin Kentin Quantin
        Clément Clement Clémant
        Kilian Killian Kylian Kyllian
        Noah Noa Noha
        Sarah Sara Sarrah
        Elodie Élodie Elodi
        Emilie Émilie
        Aurélie Aurelie Orélie
        Caroline Carolyne Karoline
        Christelle Cristelle Kristelle
        Christophe Cristophe Kristophe
        Cathy Kathy Cathie
        Catherine Katherine Cathrine
        Morgane Morganne
        Ludovic Ludovick Ludovik
        Yohann Yoann Yoan Yohan
        Anaïs Anais Anaïss
        Maëlys Maelys Maélys Maëlis Maélis
        Lilou Lylou
        Lina Lyna
        Leïla Leila Laila Layla Leyla
        Kenza Kensa
        Mohamed Mohammed Mouhamed Mohammad
        Rayan Rayane Rayanne
    """,
    "nl": """
        Kees Cees
        Koen Coen
        Niels Nils
        Nick Nik Nic
        Thijs Tijs Thys
        Thijmen Tijmen
        Hendrik Henrik
        Erik Eric Erick
        Johan Johann
        Luuk Luc Luk
        Anouk Anoek
        Carla Karla
        Mike Maik
        Cornelis Kornelis
        Christiaan Kristiaan Christiaen
        Jacobus Jakobus
        Catharina Katharina Catherina Katarina
        Lisa Liza
        Esther Ester
        Mathijs Matthijs Mathys Matthys
        Rik Rick Ric
        Danny Dannie Dany
        Stephan Stefan Steffan
        Marc Mark Marck
        Priscilla Priscila
        Yvonne Ivonne
        Yvette Ivette
        Claudia Klaudia
        Carolien Karolien
        Caroline Karoline
        Christine Kristine
        Christina Kristina
        Monique Monik
        Nicole Nikol
        Sharon Sharron
        Chantal Chantalle Shantal
        Patrick Patrik
        Frederik Frederick Frederic
        Rudolf Rudolph
        Kevin Kevyn
        Tim Timm
        Thomas Tomas
        Bart Barth
        Wim Wimm
        Joep Joup
        Teun Theun
        Cas Kas
        Sem Semm
        Milan Millan
        Daan Daen
        Ties Thies
        Femke Femmke
        Iris Iriss
        Sofie Sophie
        Sophia Sofia
        Noa Noah
        Fenna Fena
        Evi Evie Evy
        Rosalie Rozalie
        Tess Tes
        Jip Jipp
        Maarten Maerten
        Ingrid Ingryd
        Gerrit Gerit
        Dirk Dirck
        Henk Henck
        Sjoerd Sjoert
        Koos Coos
        Huib Huyb
    """,
    "de": """
        Christian Kristian
        Christoph Kristoph Christof Kristof
        Carsten Karsten
        Claus Klaus
        Carl Karl
        Konrad Conrad
        Kathrin Katrin Catrin Cathrin
        Katharina Catharina Katarina Catarina
        Christina Kristina
        Christine Kristine
        Carina Karina
        Claudia Klaudia
        Carola Karola
        Carolin Karolin
        Stefan Stephan
        Stefanie Stephanie Steffanie
        Ralf Ralph
        Rudolf Rudolph
        Adolf Adolph
        Josef Joseph
        Thomas Tomas
        Matthias Mathias Mattias
        Marc Mark
        Marco Marko
        Maik Meik Mike
        Heike Haike
        Jannik Yannick Yannik Jannick Janik
        Sylvia Silvia
        Sybille Sibylle Sibille
        Elisabeth Elisabet
        Annika Anika Annica
        Anja Anya
        Maja Maya
        Jana Yana
        Jasmin Yasmin
        Jessika Jessica
        Rebekka Rebecca
        Nicole Nikole
        Nico Niko
        Nicolas Nikolas
        Nicolai Nikolai Nikolaj Nicolaj
        Philipp Phillip Filip Philip
        Luca Luka
        Lukas Lucas
        Oskar Oscar
        Viktor Victor
        Viktoria Victoria
        Friederike Frederike
        Detlef Detlev
        Gerd Gert
        Bernd Bernt
        Helmut Helmuth
        Walter Walther
        Günter Günther Guenter Guenther
        Rainer Reiner
        Kai Kay
        Finn Fin
        Mohammed Mohamed Muhammed Muhammad Mohammad
        Ahmed Achmed
        Dietmar Ditmar
        Dieter Diether
        Hartmut Hartmuth
        Lothar Lotar
        Gunther Gunter
        Joachim Jochim
        Torsten Thorsten
        Thilo Tilo
        Till Til Thill
        Tim Timm
        Mathilde Matilde
        Theresa Teresa
        Ute Uthe
        Brigitte Brigite
        Birgit Birgitt
        Gabi Gaby
        Susi Susie
        Heidi Haidi
        Marlies Marlis
        Annelie Anneli
        Lisa Liesa
        Lea Leah
        Mia Miah
        Emely Emelie Emmely
        Leonie Leoni
        Melanie Melani
        Jacqueline Jaqueline Jacquelin
        Cindy Cindi
        Jenny Jenni Jennie
        Sandy Sandi Sandie
        Hannah Hanna
        Maike Meike
        Silke Sylke
    """,
    "nordic": """
        Carl Karl
        Karin Carin
        Katarina Catharina Katharina Catarina
        Kristina Christina
        Kristine Christine
        Kristoffer Christoffer Kristofer Christofer
        Kristian Christian
        Henrik Hendrik
        Fredrik Frederik Fredrick
        Mathias Matthias Matias Mattias
        Niklas Nicklas Niclas
        Erik Eric Erick
        Mikael Michael
        Mikaela Michaela
        Camilla Kamilla
        Sofia Sophia
        Sofie Sophie
        Sara Sarah
        Maja Maya Maia
        Linnea Linnéa Linea
        Therese Terese
        Theodor Teodor
        Thor Tor
        Thore Tore
        Thomas Tomas
        Viktor Victor
        Viktoria Victoria
        Philip Filip Phillip
        Jakob Jacob
        Isak Isac Isaac
        Oskar Oscar
        Gustav Gustaf
        Olav Olaf
        Olof Olov
        Sven Svend
        Søren Soren Sören
        Jørgen Jorgen Jörgen
        Bjørn Bjorn Björn
        Morten Morthen
        Kasper Casper
        Torill Thorill Toril
        Ragnhild Ragnild
        Gunhild Gunnhild Gunnild
        Elisabeth Elisabet
        Dorthe Dorte
        Kathrine Katrine Cathrine Catrine
        Thea Tea
        Nora Norah
        Hedvig Hedwig
        Ludvig Ludwig
        Edvin Edwin
        Alwin Alvin
        Melvin Melwin
        Solveig Solvei
        Johan Johann
        Jens Jenns
        Rasmus Rasmuss
        Thorbjørn Torbjørn Torbjorn Thorbjorn Torbjörn
        Thorvald Torvald
        Thomine Tomine
        Louise Luise
        Emilie Emelie
        Matilda Mathilda
        Mathilde Matilde
        Vilhelm Wilhelm
        Vilma Wilma
        Valter Walter
        Villiam William
        Lucas Lukas
        Nicolai Nikolai Nikolaj Nicolaj
        Rikke Rike
        Mette Mete
    """,
    "es": """
        Yésica Yesica Jésica Jessica Yessica Jesica
        Jimena Ximena
        Brayan Bryan Brian Brayam
        Jhon John
        Jhonatan Jonathan Johnatan Jhonathan
        Stiven Steven Estiven
        Stefany Estefany Stephany Estefani Stefani Estephany
        Estefanía Stefanía Estefania Stefania Stephania
        Vanessa Vanesa
        Osvaldo Oswaldo
        Hugo Ugo
        Heriberto Eriberto
        Humberto Umberto
        Elena Helena
        Eloísa Heloísa Eloisa Heloisa
        Hernán Ernán Hernan
        Silvia Sylvia
        Sebastián Sebastian
        Iván Ivan Ibán Ivann
        Isabela Isabella
        Mateo Matteo
        Matías Mathias Matias Mathías
        Cristian Christian Kristian Cristhian Cristián
        Cristina Christina Kristina
        Cristóbal Cristobal Christobal
        Yoselin Joselyn Yoselyn Joselin Jocelyn Yoseline
        Lizeth Liseth Lisseth Lizet Liset
        Yaneth Janeth Yanet
        Yenny Jenny Yeni Jeny Yeny
        Yennifer Jennifer Jenifer Yenifer
        Johana Johanna Yohana Yoana Yohanna
        Geovanny Giovanni Yovany Jovany Geovany Giovany Yovani
        Jefferson Yeferson Jeferson Yefferson
        Jeison Yeison Jeisson Yeisson
        Maicol Michael Maycol Maikol
        Maikel Maykel
        Gerardo Jerardo
        Genaro Jenaro
        Zulema Sulema
        Rocío Rocio
        Jesús Jesus
        Belén Belen
        Wendy Wendi
        Lesly Lesley Leslie Lesli Lesslie
        Edwin Eduin
        Kevin Kevín Kebin
        Dayana Dallana Dayanna
        Yuliana Yulianna
        Valery Valerie Valeri
        Nicol Nicole Nikol
        Yasmín Yasmin Yazmín Yazmin
        Zaida Saida
        Celia Selia
        Cecilia Secilia
        Graciela Grasiela
        Ezequiel Esequiel
        Isaac Isaak Isac
        Zoila Soila
        Baltasar Baltazar
        Gonzalo Gonsalo
        Elvira Elbira
        Bladimir Vladimir Wladimir
        Wálter Walter Gualter
        Yahir Yair
        Yamileth Yamilet
        Yuri Yury Iuri
        Rubén Ruben
        Ismael Ismaél
        Lourdes Lurdes
        Mayra Maira
        Moisés Moises
        Leidy Leydi Leydy Leidi
        Ingrid Íngrid
        Jhoana Yoana
        Marycarmen Maricarmen
        Maryluz Mariluz
        Marisol Marysol
        Heidy Heidi Jeidy Jeidi
        Yoel Yohel
        Jhony Johnny Yoni Yony Jhonny
        Kimberly Kimberley Kimberli
        Nayeli Nayely
        Anahí Anahi
        Noemí Nohemí Noemi Nohemi Noemy
        Jazmín Jazmin Jasmín Jasmin
    """,
    "pt": """
        Luiz Luis Luís
        Luiza Luísa Luisa
        Thiago Tiago
        Matheus Mateus Matteus
        Felipe Filipe Phelipe
        Rafael Raphael
        Thaís Thais Taís Tais
        Vitória Victória Vitoria Victoria
        Vitor Victor Vítor
        Jéssica Jessica Jéssyca Jessyca
        Suelen Suellen
        Kauã Kaua Cauã
        Caio Kaio
        Cauê Kauê
        Kaique Caique
        Ítalo Italo
        Sophia Sofia
        Heloísa Heloisa Eloísa Eloisa
        Letícia Leticia
        Michele Michelle Michelli Micheli
        Jaqueline Jacqueline Jaquelline Jaquelini
        Cristiane Christiane Cristianne
        Cristiano Christiano
        Cristina Christina
        Cristian Christian Kristian
        Daiane Dayane Dayanne Daianne
        Sheila Sheyla
        Kelly Keli Kely Kelli
        Wellington Welington
        Wesley Weslley Wesly
        Willian William Wiliam Wilian
        Jefferson Jeferson
        Erick Eric Erik
        Igor Ygor
        Yuri Iuri Yury
        Thalita Talita
        Thalia Talia
        Thamires Tamires Thamiris Tamiris
        Nathália Natália Natalia Nathalia Nathalya
        Rebeca Rebecca
        Stephanie Stefani Stephany Stefany Stefanie
        Thayná Tayná Tainá Thaina Taina
        Kethlen Ketlen
        Tatiane Tatianne Tathiane Thatiane
        Ester Esther
        Raíssa Raissa Rayssa
        Lara Larah
        Bárbara Barbara
        Mônica Monica Mónica
        Vânia Vania
        Sônia Sonia Sónia
        Cátia Catia Kátia Katia
        Ângela Angela
        Vinícius Vinicius Vinicios
        Otávio Octávio Otavio Octavio
        Antônio Antonio António
        Mário Mario
        Rodrigo Rodrygo
        Nathan Natan
        Thales Tales
        Theo Téo Teo
        Emanuel Emmanuel Emanoel
        Emanuele Emanuelle Emanueli
        Gabrielle Gabriele Gabrielli
        Isabelle Isabele Izabelle Isabeli Izabele
        Isabela Isabella Izabela Izabella
        Manuela Manoela
        Yasmin Iasmin Yasmim Iasmim
        Rute Ruth
        Judite Judith
    """,
    "it": """
        Nicolò Niccolò Nicolo Niccolo
        Ludovico Lodovico
        Jacopo Iacopo
        Elena Helena
        Emanuele Emmanuele
        Cristian Christian Kristian
        Cristina Christina Kristina
        Jessica Gessica Jessika
        Denis Dennis
        Mirko Mirco
        Marika Marica
        Monica Monika
        Erika Erica
        Veronica Veronika
        Angelica Angelika
        Sonia Sonja Sonya
        Tania Tanya Tanja
        Katia Katya Katja Catia Kathia
        Samantha Samanta
        Tommaso Tomaso
        Mattia Matthia
        Thomas Tomas
        Christopher Cristopher Kristopher
        Jennifer Jenifer
        Debora Deborah
        Sara Sarah
        Yuri Iuri Juri
        Jonathan Jonatan Gionatan
        Joele Gioele
        Walter Valter
        Wilma Vilma
        Mohamed Mohammed Mohammad Muhammad
        Yassine Yassin Yasin
        Youssef Yousef
        Ylenia Ilenia Jlenia
        Micaela Michaela
        Ugo Hugo
    """,
    "ar": """
        Mohamed Mohammed Muhammad Mohammad Muhammed Mohamad Mouhamed Mouhammed Muhamad
        Ahmed Ahmad
        Mahmoud Mahmud Mahmood Mahmod
        Mostafa Mustafa Moustafa Mostapha Mustapha Moustapha
        Khaled Khalid Khaleed Khalied
        Walid Waleed Oualid Walied
        Youssef Yousef Yusuf Youcef Yussef Yousif Yousuf Youssif Yusef
        Omar Umar
        Hassan Hasan
        Hussein Hussain Husain Husein Houssein
        Ibrahim Ebrahim Ibraheem
        Ismail Ismael Esmail Ismaeel
        Abdullah Abdallah Abdulla Abdellah Abdalla
        Abdelrahman Abdulrahman Abderrahmane Abdelrhman Abdalrahman Abderrahman Abdurrahman
        Abdelaziz Abdulaziz Abdalaziz
        Abdelkader Abdulqader Abdelkadir Abdulkader Abdelqader
        Tarek Tarik Tariq Tareq
        Karim Kareem
        Rami Ramy
        Sami Samy
        Hani Hany
        Fadi Fady
        Nabil Nabeel
        Yasser Yasir Yassir Yaser
        Samir Sameer
        Mounir Munir Moneer Monir
        Bashir Bachir Basheer Bechir
        Nasser Naser Nasir Nacer
        Sherif Sharif Cherif Chérif Shereef
        Said Saeed Saied Saïd Saaid
        Rachid Rashid Rasheed
        Hamid Hameed
        Majid Majed
        Adel Adil
        Faisal Faysal Fayçal Faycal
        Jamal Djamal
        Mourad Murad Morad
        Mehdi Mahdi
        Hicham Hisham Hesham
        Hamza Hamzah
        Zakaria Zakariya Zakariyya Zakariae
        Ayoub Ayub Ayyoub Ayyub
        Younes Younis Yunus Younès Yunis
        Othman Uthman Otman
        Soufiane Sofiane Sufyan Soufian Sofian
        Ilyas Ilias Elias Iliass Ilyass
        Wael Wa'el
        Fatima Fatimah Fatema
        Aisha Aicha Aysha Ayesha Aishah Aïcha
        Khadija Khadijah Khadeeja Khadidja
        Mariam Maryam Mariem Meriam
        Nour Noor Nur
        Amira Ameera
        Samira Sameera
        Yasmin Yasmine Yasmeen Yassmine
        Hanan Hanane
        Rania Ranya
        Dina Deena
        Heba Hiba Hibah
        Reem Rim Rym
        Sara Sarah Sarra
        Layla Leila Laila Leyla Leïla Lailah
        Zainab Zeinab Zaynab Zineb
        Asmaa Asma Asmae
        Esraa Israa Isra Esra
        Doaa Duaa Douaa Doua
        Eman Iman Imane Imene
        Shaimaa Shaima Chaimaa Chaima
        Mona Muna Mouna
        Houda Huda Hoda
        Sanaa Sana Sanae
        Wafaa Wafa
        Nadia Nadya
        Soha Suha
        Safaa Safa Safae
        Abeer Abir
        Rahma Rahmah
        Hajar Hajer
        Ikram Ikrame
        Jamila Djamila Jameela
        Latifa Latefa Latifah
        Naima Naïma Naeema
        Karima Kareema
        Souad Suad Soad
        Zahra Zahraa Zahrah
        Rokaya Ruqaya Rokia Ruqayya
    """,
    "pl": """
        Oliwia Olivia
        Wiktoria Viktoria Victoria
        Wiktor Viktor Victor
        Dawid David
        Ewa Eva
        Ewelina Evelina
        Iwona Ivona
        Sylwia Sylvia
        Sylwester Sylvester
        Waldemar Valdemar
        Nikola Nicola
        Nikolas Nicolas
        Krystian Christian
        Maja Maya
        Konrad Conrad
        Filip Philip
        Klaudia Claudia
        Karolina Carolina
        Kornelia Cornelia
        Weronika Veronika Veronica
        Wanda Vanda
        Wioletta Violetta Wioleta
        Izabela Isabela Izabella Isabella
        Elżbieta Elzbieta
        Łukasz Lukasz
        Michał Michal
        Mikołaj Mikolaj
        Paweł Pawel
        Stanisław Stanislaw
        Tymoteusz Timoteusz
        Zuzanna Zuzana
        Hanna Hana
    """,
    "el": """
        Giorgos Yiorgos
        Konstantinos Constantinos Kostantinos Konstandinos
        Christos Hristos Xristos Khristos
        Panagiotis Panayiotis Panagiotys
        Giannis Yiannis Yannis Jannis
        Vasilis Vassilis
        Vasileios Vasilios Vassilios
        Vasiliki Vassiliki
        Athanasios Athanassios
        Thanasis Thanassis
        Kyriakos Kiriakos
        Chrysa Hrisa Xrisa Chrisa
        Christina Hristina Xristina
        Sofia Sophia
        Ekaterini Aikaterini Aekaterini
        Katerina Katherina
        Georgia Yiorgia Giorgia
        Dimitris Demetris
        Dimitrios Demetrios
        Charalampos Haralampos Charalambos Haralambos Xaralampos
        Michalis Mihalis
        Nikolaos Nicolaos
        Nikos Nicos
        Evangelia Evaggelia
        Evangelos Evaggelos
        Kostas Costas
        Stylianos Stilianos
        Panayiota Panagiota
        Anastasia Anastassia
        Anastasios Anastassios
    """,
    "ru": """
        Aleksandr Alexander Aleksander Alexandr
        Aleksandra Alexandra
        Aleksey Alexey Alexei Aleksei Aleksej Alexej
        Evgeniy Evgeny Yevgeniy Yevgeny Evgenii Evgenij
        Evgeniya Evgenia Yevgeniya Yevgenia Evgenija
        Yuriy Yury Yuri Iurii Jurij Juri
        Yuliya Yulia Julia Iuliia Julija
        Natalya Natalia Nataliya Natalja
        Tatyana Tatiana Tatjana Tatiyana
        Maksim Maxim
        Nikolay Nikolai Nikolaj
        Sergey Sergei Sergej
        Andrey Andrei Andrej
        Dmitriy Dmitry Dmitri Dmitrii Dmitrij
        Mikhail Mihail Michail
        Ekaterina Yekaterina Jekaterina
        Elena Yelena Jelena
        Kseniya Ksenia Xenia Kseniia
        Anastasiya Anastasia Anastasija
        Viktoriya Viktoria Victoria Viktorija
        Valeriy Valery Valeri Valerii Valerij
        Vitaliy Vitaly Vitali Vitalii Vitalij
        Anatoliy Anatoly Anatoli Anatolii Anatolij
        Vasiliy Vasily Vasili Vasilii Vasilij
        Grigoriy Grigory Grigori Grigorii Grigorij
        Georgiy Georgy Georgi Georgii Georgij
        Ilya Ilia Ilja Iliya
        Daria Darya Dariya Darja
        Mariya Maria Marija
        Sofiya Sofia Sophia Sofija
        Yaroslav Iaroslav Jaroslav
        Artyom Artem Artiom Artjom
        Fyodor Fedor Fiodor Fjodor
        Pyotr Petr Piotr Pjotr
        Semyon Semen Semion Semjon
        Lyudmila Ludmila Liudmila Ljudmila
        Lyubov Lubov Liubov Ljubov
        Nadezhda Nadejda Nadeschda
        Svetlana Swetlana
        Vladimir Wladimir
        Vladislav Wladislaw
        Vyacheslav Viacheslav Vjatscheslav Wjatscheslaw
    """,
}

GENDER = {
    "en": """
        Michael Michelle
        Michael Michaela
        Daniel Danielle
        Daniel Daniela
        Paul Paula
        Paul Pauline
        Robert Roberta
        Louis Louise
        Patrick Patricia
        Eric Erica
        Erik Erika
        Carl Carla
        Karl Karla
        Victor Victoria
        Julian Julia
        Julian Juliana
        John Joan
        John Joanna
        Joseph Josephine
        Harry Harriet
        George Georgia
        George Georgina
        Charles Charlotte
        Henry Henrietta
        Stephen Stephanie
        Steven Stephanie
        Alexander Alexandra
        Andrew Andrea
        Justin Justine
        Brian Brianna
        Dean Deanna
        Gabriel Gabriella
        Gabriel Gabrielle
        Simon Simone
        Martin Martina
        Nicholas Nicola
        Nicholas Nicole
        Oliver Olivia
        Christopher Christine
        Christian Christina
        Christian Christine
        Joel Joelle
        Noel Noelle
        Glen Glenda
        Fred Freda
        Roberto Roberta
        Leon Leona
        Alan Alana
        William Willa
        Antony Antonia
        Anthony Antonia
        Adrian Adriana
        Adrian Adrienne
        Francis Francesca
        Jordan Jordana
        Dennis Denise
        Edward Edwina
        Vincent Vincenza
        Ivan Ivana
        Kevin Kevina
        Cecil Cecilia
        Cecil Cecily
        Marcus Marcia
        Mark Marcia
        Mario Maria
        Philip Philippa
        Phillip Phillipa
        Timothy Timothea
        Theodore Theodora
    """,
    "fr": """
        Jean Jeanne
        Louis Louise
        Denis Denise
        François Françoise
        Martin Martine
        Julien Julienne
        Christian Christiane
        Simon Simone
        Jacques Jacqueline
        Laurent Laurence
        Claude Claudine
        Patrick Patricia
        Yvon Yvonne
        Alain Aline
        Lucien Lucienne
        Fabien Fabienne
        Adrien Adrienne
        Damien Damienne
        Julien Julie
        Vincent Vincente
        Antoine Antoinette
        Jules Julie
        Sébastien Sébastienne
        Bernard Bernadette
        Henri Henriette
        Georges Georgette
        Paul Pauline
        Pierre Pierrette
        Robert Roberte
        Nicolas Nicole
        Nicolas Nicolette
        Jean Jeannine
        Jean Jeannette
        Jérôme Jeromine
        Olivier Olivia
        Victor Victoire
        Victor Victorine
        Maxime Maxine
        Louis Louisa
        Mario Marie
        Marcel Marcelle
        Charles Charlotte
        Léon Léonie
        Léo Léa
        Théo Théa
        Lucas Lucie
        Eugène Eugénie
        Alexandre Alexandra
        Arnaud Arnaude
        Stéphane Stéphanie
        Sylvain Sylvaine
        Sylvain Sylvie
        Yves Yvette
        Guy Guylaine
        Roger Rogette
    """,
    "nl": """
        Jan Jana
        Jan Janna
        Johan Johanna
        Hendrik Hendrika
        Gerrit Gerrita
        Willem Willemijn
        Willem Wilhelmina
        Pieter Pieternella
        Paul Paula
        Daniel Daniëlle
        Daniel Daniela
        Martin Martine
        Christiaan Christina
        Anton Antonia
        Anton Antoinette
        Marc Marcia
        Marco Marcella
        Sander Sandra
        Mike Mieke
        Wim Wilma
        Henk Henny
        Dennis Denise
        Gert Gerda
        Frank Francine
        Robert Roberta
        Albert Alberta
        Theo Thea
        Cornelis Cornelia
        Lars Lara
        Jacob Jacoba
        Milan Mila
        Julian Julia
    """,
    "de": """
        Daniel Daniela
        Michael Michaela
        Christian Christiane
        Christian Christina
        Paul Paula
        Karl Karla
        Andreas Andrea
        Martin Martina
        Stefan Stefanie
        Alexander Alexandra
        Gabriel Gabriele
        Simon Simone
        Jan Jana
        Nico Nicole
        Julian Julia
        Emil Emilia
        Leon Leonie
        Sven Svenja
        Heiko Heike
        Uwe Ute
        Frank Franziska
        Peter Petra
        Hans Hanna
        Gerhard Gerda
        Johann Johanna
        Wilhelm Wilhelmine
        Friedrich Friederike
        Robert Roberta
        Josef Josefine
        Felix Felicitas
        Marcel Marcella
        Mario Maria
        Lars Lara
        Jannik Janina
        Elias Elisa
        Noah Nora
        Ben Bente
        Finn Finja
        Henrik Henrike
        Vincent Vincenza
        Anton Antonia
        Benedikt Benedikta
        Dominik Dominika
        Patrick Patricia
        Viktor Viktoria
        Erik Erika
        Carl Carla
    """,
    "nordic": """
        Hans Hanne
        Erik Erika
        Johan Johanna
        Mikael Mikaela
        Kristian Kristina
        Kristian Kristine
        Fredrik Fredrika
        Tor Tora
        Karl Karla
        Anders Andrea
        Lars Lara
        Jens Jenny
        Martin Martine
        Stian Stine
        Olav Olava
        Jon Jonna
        Jonas Jonna
        Sven Svea
        Helge Helga
        Kjell Kjellaug
        Henrik Henrikke
        Frederik Frederikke
        Nikolai Nikoline
        Kristoffer Kristine
        Emil Emilie
        August Augusta
        Edvard Edvarda
        Gustav Gustava
        Ingvar Ingvild
        Alf Alfhild
        Bjørn Bjørg
        Tore Tora
        Robert Roberta
        Daniel Daniela
        Alexander Alexandra
        Victor Victoria
        Viktor Viktoria
        Jakob Jacoba
        Simon Simone
        Oliver Olivia
        Albert Alberte
    """,
    "es": """
        Mario María
        Mario Maria
        Juan Juana
        Daniel Daniela
        Antonio Antonia
        Francisco Francisca
        Carlos Carla
        Alejandro Alejandra
        Fernando Fernanda
        Gabriel Gabriela
        Manuel Manuela
        Rafael Rafaela
        Ángel Ángela
        Angel Angela
        Luis Luisa
        Julio Julia
        Mariano Mariana
        Adrián Adriana
        Adrian Adriana
        Cristian Cristina
        Roberto Roberta
        Patricio Patricia
        Martín Martina
        Martin Martina
        Alberto Alberta
        Emilio Emilia
        Eduardo Eduarda
        Sergio Sergia
        Marcelo Marcela
        Leonardo Leonarda
        Gerardo Gerarda
        Ignacio Ignacia
        Victor Victoria
        Víctor Victoria
        Claudio Claudia
        Silvio Silvia
        Pablo Paula
        Paulo Paula
        Paulino Paulina
        Rosario Rosaria
        Ramón Ramona
        Ramon Ramona
        Simón Simona
        Jesús Jesusa
        Guillermo Guillermina
        Andrés Andrea
        Luciano Luciana
        Fabián Fabiana
        Fabian Fabiana
        Valentín Valentina
        Valentin Valentina
        Agustín Agustina
        Agustin Agustina
        Florencio Florencia
        Eugenio Eugenia
        Esteban Estefanía
        Ernesto Ernestina
        Alfredo Alfreda
        Celestino Celestina
        Armando Armanda
        Lorenzo Lorena
        Julián Juliana
        Julian Juliana
        Dario Daria
        Darío Daría
        Flavio Flavia
        Octavio Octavia
        Tomás Tomasa
        Benito Benita
        Bernardo Bernarda
        Joaquín Joaquina
        Gregorio Gregoria
        Aurelio Aurelia
        Leandro Leandra
        Fausto Fausta
    """,
    "pt": """
        João Joana
        Paulo Paula
        Carlos Carla
        Luiz Luiza
        Luís Luísa
        Luis Luisa
        Mariano Mariana
        Daniel Daniela
        Gabriel Gabriela
        Rafael Rafaela
        Fernando Fernanda
        Júlio Júlia
        Julio Julia
        Marcelo Marcela
        Adriano Adriana
        Bruno Bruna
        Antônio Antônia
        António Antónia
        Antonio Antonia
        Francisco Francisca
        Alessandro Alessandra
        Vitor Vitória
        Victor Victoria
        Mário Maria
        Mario Maria
        Renato Renata
        Fabiano Fabiana
        Eduardo Eduarda
        Leandro Leandra
        Márcio Márcia
        Marcio Marcia
        Cristiano Cristiana
        Cristiano Cristiane
        Juliano Juliana
        Luciano Luciana
        Manuel Manuela
        Manoel Manoela
        Emanuel Emanuela
        Miguel Micaela
        Samuel Samuela
        Gustavo Gustava
        Otávio Otávia
        Henrique Henriqueta
        Felipe Felipa
        Filipe Filipa
        Caio Caia
        Flávio Flávia
        Sílvio Sílvia
        Cláudio Cláudia
        Patrício Patrícia
        Alexandre Alexandra
        Sandro Sandra
        Roberto Roberta
        Ângelo Ângela
        Angelo Angela
    """,
    "it": """
        Giovanni Giovanna
        Mario Maria
        Francesco Francesca
        Antonio Antonia
        Paolo Paola
        Carlo Carla
        Luca Lucia
        Roberto Roberta
        Alessandro Alessandra
        Daniele Daniela
        Michele Michela
        Gabriele Gabriella
        Simone Simona
        Stefano Stefania
        Giuseppe Giuseppina
        Giulio Giulia
        Emanuele Emanuela
        Marino Marina
        Franco Franca
        Claudio Claudia
        Silvio Silvia
        Angelo Angela
        Vincenzo Vincenza
        Rosario Rosaria
        Gianni Gianna
        Matteo Mattea
        Fabio Fabia
        Fabrizio Fabrizia
        Patrizio Patrizia
        Maurizio Maurizia
        Luigi Luigia
        Pietro Pietra
        Raffaele Raffaella
        Manuel Manuela
        Federico Federica
        Marcello Marcella
        Lorenzo Lorena
        Valerio Valeria
        Sergio Sergia
        Giorgio Giorgia
        Massimo Massima
        Alberto Alberta
        Ottavio Ottavia
        Tiziano Tiziana
        Luciano Luciana
        Cristiano Cristiana
        Giuliano Giuliana
        Adriano Adriana
        Fabiano Fabiana
        Mariano Mariana
        Domenico Domenica
        Carmelo Carmela
        Salvatore Salvatrice
        Gaetano Gaetana
        Nicola Nicoletta
        Enrico Enrica
        Renato Renata
        Bruno Bruna
        Gino Gina
        Dario Daria
        Emilio Emilia
        Aurelio Aurelia
        Ivano Ivana
        Leonardo Leonarda
        Ernesto Ernesta
        Filippo Filippa
        Pio Pia
    """,
    "ar": """
        Khaled Kholoud
        Khaled Khaleda
        Khalid Khalida
        Amir Amira
        Samir Samira
        Karim Karima
        Nabil Nabila
        Jamal Jamila
        Jamil Jamila
        Adel Adila
        Said Saida
        Aziz Aziza
        Hamid Hamida
        Rachid Rachida
        Rashid Rashida
        Farid Farida
        Malik Malika
        Fadi Fadia
        Sami Samia
        Hani Hania
        Salim Salima
        Zaki Zakia
        Fathi Fathia
        Fawzi Fawzia
        Amin Amina
        Ali Alia
        Nour Noura
        Hassan Hasna
        Hassan Hasnaa
        Mounir Mounira
        Munir Munira
        Nadir Nadira
        Nazim Nazima
        Rafik Rafika
        Latif Latifa
        Habib Habiba
        Hakim Hakima
        Naim Naima
        Karam Karama
        Wahid Wahida
        Majid Majida
        Hamdi Hamdia
        Walid Walida
        Sabri Sabria
        Fadel Fadila
        Saad Saadia
        Khalil Khalila
        Zaid Zaida
        Bassem Basma
        Bassam Basma
        Raed Raeda
    """,
    "pl": """
        Jan Janina
        Paweł Paulina
        Daniel Daniela
        Michał Michalina
        Krystian Krystyna
        Aleksander Aleksandra
        Stanisław Stanisława
        Bogdan Bogdana
        Jarosław Jarosława
        Wiesław Wiesława
        Józef Józefa
        Franciszek Franciszka
        Zdzisław Zdzisława
        Bronisław Bronisława
        Mirosław Mirosława
        Marian Marianna
        Adrian Adriana
        Dominik Dominika
        Patryk Patrycja
        Wiktor Wiktoria
        Karol Karolina
        Oliwer Oliwia
        Kamil Kamila
        Emil Emilia
        Bogusław Bogusława
        Władysław Władysława
        Wacław Wacława
        Ryszard Ryszarda
        Henryk Henryka
        Edward Edwarda
        Teodor Teodora
        Ludwik Ludwika
        Antoni Antonina
        Julian Julia
        Jakub Jakubina
        Przemysław Przemysława
        Radosław Radosława
        Czesław Czesława
        Gabriel Gabriela
        Marcel Marcelina
        Roman Romana
        Eryk Eryka
        Lucjan Lucyna
    """,
    "el": """
        Georgios Georgia
        Dimitrios Dimitra
        Konstantinos Konstantina
        Christos Christina
        Ioannis Ioanna
        Panagiotis Panagiota
        Athanasios Athanasia
        Stavros Stavroula
        Anastasios Anastasia
        Evangelos Evangelia
        Vasileios Vasiliki
        Nikolaos Nikoletta
        Nikos Niki
        Theodoros Theodora
        Spyridon Spyridoula
        Alexandros Alexandra
        Antonios Antonia
        Petros Petra
        Paraskevas Paraskevi
        Kyriakos Kyriaki
        Stylianos Styliani
        Eleftherios Eleftheria
        Emmanouil Emmanouela
        Angelos Angeliki
        Sotirios Sotiria
        Efstathios Efstathia
        Marios Maria
        Stefanos Stefania
        Christoforos Christofora
        Apostolos Apostolia
        Dionysios Dionysia
        Zacharias Zacharoula
    """,
    "ru": """
        Aleksandr Aleksandra
        Alexander Alexandra
        Evgeniy Evgeniya
        Evgeny Evgenia
        Yevgeniy Yevgeniya
        Valentin Valentina
        Vladislav Vladislava
        Yaroslav Yaroslava
        Stanislav Stanislava
        Ivan Ivanna
        Ivan Ivana
        Viktor Viktoriya
        Viktor Viktoria
        Vasiliy Vasilisa
        Roman Romana
        Ruslan Ruslana
        Zakhar Zakhara
        Bogdan Bogdana
        Miroslav Miroslava
        Oleg Olga
        Pavel Pavla
        Kirill Kira
        Leonid Leonida
        Rostislav Rostislava
    """,
}

CLOSE = {
    "en": """
        Jeffrey Jerry
        Geoffrey Jerry
        Anna Hannah
        Emma Gemma
        Ella Bella
        Ellen Helen
        Mia Maya
        Laura Lara
        Lucy Lacy
        Rose Ross
        Holly Polly
        Molly Polly
        Molly Dolly
        Harry Barry
        Harry Larry
        Gary Larry
        Gary Harry
        Tom Tim
        Tina Gina
        Jane Janet
        Jane Jean
        Mary Marie
        Marie Maria
        Mark Max
        Sarah Sharon
        Jake Jack
        Adam Aidan
        Liam Lian
        Dan Don
        Ben Beth
        Lily Lola
        Amber Amy
        Alice Alex
        Tracy Travis
        Karen Kieran
        Sean Shane
        Sean Sian
        Owen Rowan
        Connor Conan
        Ryan Bryan
        Brian Bruno
        Eric Derek
        Carl Carol
        Carol Caroline
        Joan Jean
        Julie Julia
        Julian Julie
        Chris Christy
        Michael Micah
        Mitchell Michelle
        Michael Mitchell
        Lee Leo
        Leo Leon
        Allan Alana
        Annie Andie
        Jamie Jane
        Kyle Kylie
        Jody Judy
        Josh Joss
        Joshua Josie
        Peter Petra
        Claire Clara
        Sophie Sophia
        Anne Anna
        Bobby Barry
        Rory Roy
    """,
    "fr": """
        Catherine Sandrine
        Catherine Caroline
        Marie Maria
        Marie Mario
        Cécile Cécilia
        Sophie Sylvie
        Nadine Nadia
        Céline Coline
        Pauline Paulette
        Emma Emmy
        Léa Léo
        Lucas Luca
        Louis Louisa
        Hugo Hugues
        Jules Julien
        Anne Anna
        Anne Annie
        Jeanne Jeannine
        Manon Marion
        Laure Laura
        Laure Laurie
        Clara Claire
        Chloé Cléo
        Théo Timéo
        Ethan Nathan
        Maxime Maxence
        Gabriel Gaël
        Alice Aline
        Agathe Agnès
        Inès Agnès
        Lina Lena
        Lina Nina
        Mila Lila
        Rose Rosa
        Jade Jane
        Eva Ava
        Elsa Else
        Lou Louna
        Zoé Zoélie
        Sarah Sacha
        Julie Julia
        Lise Lisa
        Nathalie Natalia
        Pierre Pierric
        Thierry Terry
        Yann Yanis
        Mathis Mathieu
        Michel Michael
        Michel Mickaël
    """,
    "nl": """
        Pieter Peter
        Maarten Marten
        Marieke Marijke
        Anne Anna
        Daan Dan
        Sem Sam
        Ties Thijs
        Lotte Lot
        Sanne Sanna
        Eva Eefje
        Lieke Lisa
        Sophie Sofia
        Emma Emmy
        Fleur Floor
        Noor Nora
        Lisa Lise
        Jesse Jessie
        Luuk Luka
        Sven Stijn
        Bas Bart
        Tom Tim
        Koen Kees
        Jan Jaap
        Jan Jans
        Joost Joris
        Jeroen Jorien
        Ruud Rudi
        Kim Kees
        Henk Hank
        Hans Hanna
        Mees Max
        Finn Fenna
        Ruben Ruud
        Milan Mila
        Stijn Stein
        Femke Fenna
        Mirjam Miriam
        Ilse Ilona
        Inge Ingrid
    """,
    "de": """
        Anna Anne
        Sophie Sophia
        Sven Svea
        Marie Mario
        Maria Marie
        Jonas Jona
        Lisa Lise
        Paula Pauline
        Ella Elsa
        Ida Ina
        Mila Milla
        Lina Lena
        Mia Mila
        Lara Laura
        Leon Leo
        Jan Jens
        Tim Tom
        Felix Fenja
        Lukas Luka
        Lukas Luca
        Fritz Franz
        Heinz Heino
        Heinz Hans
        Karl Kurt
        Gerd Gerda
        Horst Holger
        Jürgen Jörg
        Udo Uwe
        Dieter Dietmar
        Frank Franz
        Susanne Susann
        Sabine Sabrina
        Sandra Saskia
        Anke Anja
        Anja Antje
        Ute Uta
        Ulrike Ulrich
        Christa Christel
        Brigitte Birgit
        Gisela Gisele
    """,
    "nordic": """
        Anne Anna
        Anna Hanna
        Anna Sanna
        Ole Olle
        Tor Tore
        Kari Karin
        Karin Karen
        Mari Marie
        Marie Maria
        Mari Maria
        Ingrid Ingvild
        Geir Gerd
        Ida Ina
        Ebba Ella
        Alma Alva
        Ella Elsa
        Vera Vega
        Maja Maria
        Tove Tova
        Linn Lina
        Nils Niels
        Jens Jan
        Hans Hanna
        Per Pia
        Tone Tonje
        Siv Siri
        Liv Lise
        Lise Lisa
        Mette Mathea
        Sanne Sanna
        Stina Stine
        Line Lina
        Tina Tine
        Inger Inga
        Gunnar Gunn
        Knut Kjell
        Arne Arnt
        Rune Runa
        Åse Åsa
        Sara Saga
        Sofia Sofie
        Sophia Sophie
        Kristin Kristine
        Kristin Kristina
        Jon Jonas
        Jon Jonny
    """,
    "es": """
        José Josué
        Jose Josue
        Jorge Jose
        Rosa Rocío
        Rosa Rosario
        Marina Mariana
        Mara María
        Marta María
        Sara Sandra
        Carmen Carmelo
        Elena Ellen
        Ana Anabel
        Fabiola Fabiana
        Diana Dania
        Yolanda Rolando
        Martina Marina
        Paula Paola
        Laura Lara
        Lucía Lucas
        Lucía Luciana
        Carla Carola
        Juan Julián
        Pedro Petra
        Javier Jaime
        Sergio Sergi
        Andrés Andrea
        Jesús Jesica
        Dolores Lourdes
        Carmen Carmela
        Gloria Glenda
        Nora Norma
        Irma Alma
        Alma Ana
        Inés Iris
        Mateo Marcos
        Santiago Santino
        Emilio Emiliano
        Marco Marcos
        Eva Elva
        Elsa Elisa
        Luis Luz
        Luz Luisa
        Sonia Sofía
        Alba Alma
        Ximena Xiomara
    """,
    "pt": """
        João Joel
        Pedro Petra
        Maria Mariana
        Mariana Marina
        Luana Luna
        Alice Aline
        Lara Laura
        Rita Rute
        Clara Clarice
        Tiago Tito
        Davi David
        Ester Estela
        Joana Joice
        Vera Vânia
        Sônia Sofia
        Mônica Monique
        Heitor Hector
        Miguel Michel
        Lucas Luca
        Gael Gabriel
        Luiz Lúcio
        Lúcia Luciana
        Márcia Marta
        Marta Maria
        Rosa Rose
        Rose Rosana
        Paula Paola
        Cauã Caio
        Diogo Diego
        Renan Renato
        Emanuel Manuel
        Gabriela Graziela
    """,
    "it": """
        Marta Maria
        Marina Martina
        Laura Lara
        Paolo Pablo
        Elena Eleonora
        Chiara Clara
        Giulia Giuliana
        Anna Annalisa
        Anna Hanna
        Sofia Sonia
        Gianni Gianluca
        Lucia Luciana
        Rosa Rosalia
        Rita Rina
        Gina Tina
        Nino Dino
        Dino Gino
        Pino Nino
        Rino Dino
        Enzo Renzo
        Renzo Lorenzo
        Ivo Ivan
        Carlo Carmelo
        Franco Francesco
        Piero Pietro
        Mirko Marco
        Tino Nino
    """,
    "ar": """
        Mohamed Mahmoud
        Mohammed Mahmoud
        Muhammad Mahmud
        Mohamed Mohsen
        Mohamed Hamed
        Ahmed Hamed
        Ahmed Ahlam
        Hassan Hussein
        Hassan Hossam
        Hassan Hassanein
        Omar Amr
        Omar Ammar
        Omar Omran
        Amr Amer
        Amer Amir
        Amir Omar
        Ali Alaa
        Khaled Khalil
        Khalid Khalil
        Khaled Khalaf
        Walid Wael
        Mostafa Mokhtar
        Mariam Marwa
        Noha Nour
        Hoda Hind
        Sara Samar
        Salma Sameh
        Samah Sameh
        Samah Samar
        Samir Sameh
        Samira Samar
        Nada Nadia
        Rana Rania
        Reem Reham
        Amal Amani
        Amani Amina
        Fatima Fatiha
        Fatiha Fadia
        Hanan Hana
        Hana Heba
        Dina Doha
        Dina Donia
        Ghada Ghadir
        Sahar Samar
        Eman Amal
        Iman Imad
        Emad Ayman
        Ayman Iman
        Youssef Younes
        Yousef Younis
        Karim Kamal
        Kamal Jamal
        Said Sayed
        Said Saad
        Saad Saud
        Hamza Hamdi
        Adel Abdel
        Nasser Nasr
        Nasser Yasser
        Yasser Yassin
        Tarek Talal
        Tamer Thamer
        Hossam Hesham
        Essam Hossam
        Sherif Shady
        Fadi Shady
        Rami Sami
        Hani Sami
        Magdy Maged
        Magdy Mahdy
        Bilal Jalal
        Jalal Jamal
        Zakaria Zakia
    """,
    "pl": """
        Zofia Sofia
        Kacper Kasper
        Anna Hanna
        Anna Ania
        Ania Hania
        Maria Marianna
        Maja Marta
        Julia Julianna
        Lena Helena
        Natalia Natasza
        Kinga Inga
        Agata Agnieszka
        Ewa Ewelina
        Beata Renata
        Renata Regina
        Jan Jana
        Janusz Jan
        Marek Marcin
        Marcin Martin
        Piotr Paweł
        Adam Adrian
        Łukasz Lucjan
        Jakub Jacek
        Szymon Simona
        Igor Ignacy
        Filip Fabian
        Mateusz Maciej
        Maciej Marcel
        Oskar Olaf
    """,
    "el": """
        Christos Christoforos
        Sofia Sotiria
        Anna Ioanna
        Angeliki Angela
        Markos Marios
        Petros Pavlos
        Nektarios Nikitas
    """,
    "ru": """
        Yuriy Yuliy
        Yuri Yuli
        Olga Olesya
        Ivan Ilya
        Igor Ilya
        Alina Alena
        Alena Elena
        Alla Alina
        Vera Valeriya
        Vika Nika
        Lena Lera
        Katya Kira
        Nina Nika
        Marina Mariya
        Maria Marina
        Dina Diana
        Inna Irina
        Irina Arina
        Roman Ruslan
        Denis Daniil
        Pavel Petr
        Fedor Feliks
        Artem Artur
        Egor Igor
        Yegor Igor
        Gleb Lev
        Lev Leonid
        Timur Timofey
        Vadim Vladimir
        Vladimir Vladislav
        Vladislav Vyacheslav
        Valentin Valeriy
        Vitaliy Viktor
        Stanislav Svyatoslav
    """,
}
