"""Hand-written tables of the languages of Western Europe and the Americas.

Short lists that no open source provides: courtesy titles, how street names are built,
building and flat numbers, company legal forms and name patterns, common job titles. They
follow ordinary usage in each country; streets named after people take a last name of the
locale, so they read like the many streets named after local families and figures.
"""

from .postcodes import BLOCK_NUMBERS, HOUSE_NUMBERS

LANGS = {}

LANGS["en"] = dict(
    prefixes_male="Mr.|Mr.|Mr.|Dr.",
    prefixes_female="Mrs.|Ms.|Miss|Dr.",
    suffixes="Jr.|Sr.|II|III|PhD|MD",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}|{F} {L} {S}",
    street_suffixes="Street|Street|Avenue|Road|Drive|Lane|Boulevard|Court|Place|Way|Parkway|Circle|Terrace|Trail",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}"
                        "|{{city}} {{street_suffix}}|Main Street|Oak Street|Maple Avenue|Cedar Lane|Park Avenue"
                        "|Elm Street|Washington Street|Lake Drive|Hill Road|Church Street|Pine Street|Walnut Street"
                        "|Sunset Boulevard|Highland Avenue|River Road|Spring Street|Ridge Road|Mill Road",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{building_number}} {{street_name}} {{secondary_address}}",
    building_number_formats=BLOCK_NUMBERS,
    secondary_address_formats="Apt. %|Apt. %#|Suite %##|Unit %#|Apt. %##",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}}"
                    "|{{last_name}}, {{last_name}} and {{last_name}}|{{last_name}} {{company_suffix}}"
                    "|{{last_name}} Group|{{last_name}} Brothers|{{city}} {{company_suffix}}",
    company_suffixes="Inc.|LLC|Ltd.|Corp.|Co.|Group|Partners|Holdings",
    jobs="Accountant|Architect|Software Developer|Registered Nurse|Teacher|Electrician|Plumber|Pharmacist"
         "|Civil Engineer|Mechanical Engineer|Lawyer|Paralegal|Physician|Dentist|Veterinarian|Chef|Baker"
         "|Police Officer|Firefighter|Truck Driver|Sales Representative|Marketing Manager|Graphic Designer"
         "|Data Analyst|Financial Analyst|Journalist|Librarian|Carpenter|Mechanic|Photographer|Psychologist"
         "|Social Worker|Real Estate Agent|Dental Hygienist|Physical Therapist|Project Manager|Web Designer"
         "|Human Resources Manager|Customer Service Representative|Office Manager|Security Guard|Pilot"
         "|Flight Attendant|Farmer|Construction Worker|Cashier|Receptionist|Translator|Economist|Surveyor"
         "|Operations Manager|Systems Administrator|Pastor|Optometrist|Hairdresser|Welder|Insurance Agent",
)

LANGS["en_GB"] = dict(
    parent="en",
    prefixes_male="Mr|Mr|Mr|Dr",
    prefixes_female="Mrs|Ms|Miss|Dr",
    suffixes="",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="Road|Road|Street|Street|Lane|Avenue|Close|Drive|Way|Gardens|Crescent|Grove|Place|Terrace|Hill|Court|Mews|Row",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{city}} {{street_suffix}}"
                        "|High Street|Station Road|Main Street|Park Road|Church Street|Church Road|London Road"
                        "|Victoria Road|Green Lane|Manor Road|Church Lane|Park Avenue|The Avenue|Queens Road"
                        "|New Road|Grange Road|Kings Road|Mill Lane|School Lane|North Street|Springfield Road"
                        "|The Crescent|Albert Road|Highfield Road|York Road|Windsor Road|Market Street",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Flat %|Flat %#|Flat %#|Unit %|Apartment %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}}"
                    "|{{last_name}} and Sons|{{last_name}} & {{last_name}} {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="Ltd|Ltd|Ltd|PLC|LLP|Group|& Co",
    jobs="Accountant|Architect|Software Developer|Nurse|Primary School Teacher|Secondary School Teacher|Electrician"
         "|Plumber|Pharmacist|Civil Engineer|Solicitor|Barrister|General Practitioner|Dentist|Vet|Chef|Baker"
         "|Police Officer|Firefighter|Lorry Driver|Sales Assistant|Marketing Manager|Graphic Designer|Data Analyst"
         "|Financial Adviser|Journalist|Librarian|Joiner|Mechanic|Photographer|Psychologist|Social Worker"
         "|Estate Agent|Physiotherapist|Project Manager|Postman|Care Worker|Teaching Assistant|Receptionist"
         "|Civil Servant|Bus Driver|Surveyor|Quantity Surveyor|Midwife|Paramedic|Optician|Hairdresser|Bricklayer"
         "|Gardener|Chartered Accountant|Bank Clerk|Pub Landlord|Train Driver|Lecturer|Translator",
)

LANGS["en_IN"] = dict(
    parent="en_GB",
    jobs="Accountant|Chartered Accountant|Company Secretary|Architect|Software Engineer|Software Developer|Nurse"
         "|Teacher|Primary Teacher|Lecturer|Professor|Principal|Electrician|Plumber|Pharmacist|Civil Engineer"
         "|Mechanical Engineer|Advocate|Doctor|Dentist|Veterinary Doctor|Cook|Police Constable|Sub-Inspector"
         "|Truck Driver|Driver|Auto Rickshaw Driver|Sales Executive|Marketing Executive|Graphic Designer|Data Analyst"
         "|Business Analyst|Journalist|Librarian|Carpenter|Mechanic|Photographer|Psychologist|Social Worker"
         "|Property Dealer|Physiotherapist|Project Manager|Postman|Receptionist|Government Officer|Clerk|Bank Clerk"
         "|Bank Manager|Branch Manager|Data Entry Operator|Computer Operator|Medical Representative|Insurance Agent"
         "|Lab Technician|Tailor|Shopkeeper|Farmer|Security Guard|Beautician|Stenographer|HR Executive"
         "|Civil Contractor|Tuition Teacher",
    # The name dictionary's column for India is shared with Sri Lanka: its Tamil names (the
    # compounds in -thurai, -ratnam, -pillai, -lingam, -rajah, -thamby, the -iah and -u forms)
    # are not Indian usage.
    drop_first_names=r"^(\w+(thurai|ratnam|pillai|lingam|rajah|thamby|nnappu|durai|singam|ampalam)|Kandiah"
                     r"|Ponniah|Selliah|Sinniah|Thambiah|Rasiah|Chelliah|Suppiah|Kanthiah|Murugesu|Karthigesu|Markandu"
                     r"|Muthukumaru|Thambu|Kanagasabai|Sathasivam|Thayaparan|Sritharan|Uthayakumar|Satheeskumar"
                     r"|Sivanesan|Aravinthan|Jeyakumar|Jeyakumari|Jeyarajah|Arulanantham|Arunasalam|Sellan"
                     r"|Subramaniyam|Arumugan|Apputhurai|Mylvaganam|Saravanamuthu|Pathmanathan|Thevarajah"
                     r"|Thirunavukkarasu|Vaithilingam|Suthakaran|Hendra)$",
    prefixes_male="Mr.|Mr.|Shri|Dr.",
    prefixes_female="Mrs.|Ms.|Smt.|Dr.",
    street_suffixes="Road|Road|Street|Marg|Nagar|Colony|Lane|Cross|Main Road",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}"
                        "|M.G. Road|Station Road|Gandhi Road|Nehru Street|Temple Street|Market Road|Lake Road"
                        "|Church Street|Park Street|Ring Road|Main Road|Subhash Marg|Tilak Road|Rajaji Street",
    street_address_formats="{{building_number}}, {{street_name}}|{{secondary_address}}, {{street_name}}"
                           "|{{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%#/%|%##/%",
    secondary_address_formats="Flat No. %#|Flat %##|House No. %##|Plot No. %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & Sons|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|{{city}} {{company_suffix}}|{{last_name}} Enterprises|{{last_name}} Traders",
    company_suffixes="Pvt. Ltd.|Pvt. Ltd.|Ltd.|LLP|Industries|Group",
)

# ---------------------------------------------------------------------------------------- Spanish

LANGS["es"] = dict(
    prefixes_male="Sr.|Sr.|Dr.|D.",
    prefixes_female="Sra.|Sra.|Dra.|Dña.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L} {L}|{F} {L} {L}|{F} {L}|{P} {F} {L} {L}",
    street_prefixes="Calle|Calle|Calle|Avenida|Paseo|Plaza|Camino|Ronda|Travesía|Carretera|Callejón|Glorieta|Pasaje",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} de {{last_name}}"
                        "|{{street_prefix}} {{first_name}} {{last_name}}|{{street_prefix}} de {{city}}"
                        "|Calle Mayor|Calle Real|Calle de la Iglesia|Plaza Mayor|Calle del Sol|Calle de la Paz"
                        "|Avenida de la Constitución|Calle Nueva|Calle del Carmen|Calle San José|Calle Mayor"
                        "|Calle de Cervantes|Avenida de Andalucía|Calle de Santiago|Paseo del Prado|Calle de Alcalá",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}"
                           "|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%º %|%º A|%º B|%º C|%º D|%º izq.|%º dcha.|Bajo|Puerta %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} y {{last_name}} {{company_suffix}}"
                    "|{{last_name}} e Hijos|Grupo {{last_name}}|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|Construcciones {{last_name}} {{company_suffix}}|Talleres {{last_name}} {{company_suffix}}",
    company_suffixes="S.L.|S.L.|S.A.|S.L.U.|S.Coop.",
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Profesor|Maestro|Ingeniero|Programador|Contable|Electricista"
              "|Fontanero|Farmacéutico|Cocinero|Camarero|Panadero|Policía|Bombero|Conductor de autobús|Camionero"
              "|Dependiente|Administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo|Economista|Mecánico"
              "|Carpintero|Albañil|Agricultor|Peluquero|Dentista|Traductor|Bibliotecario|Diseñador gráfico"
              "|Jefe de proyecto|Asesor fiscal|Agente inmobiliario|Recepcionista|Vigilante de seguridad",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Profesora|Maestra|Ingeniera|Programadora|Contable|Electricista"
                "|Fontanera|Farmacéutica|Cocinera|Camarera|Panadera|Policía|Bombera|Conductora de autobús|Camionera"
                "|Dependienta|Administrativa|Veterinaria|Periodista|Fotógrafa|Psicóloga|Economista|Mecánica"
                "|Carpintera|Albañil|Agricultora|Peluquera|Dentista|Traductora|Bibliotecaria|Diseñadora gráfica"
                "|Jefa de proyecto|Asesora fiscal|Agente inmobiliaria|Recepcionista|Vigilante de seguridad",
    jobs="",
)

LANGS["es_419"] = dict(
    parent="es",
    # Latin America's words for the trades (Spain's fontanero, contable, camarero and dependienta
    # are plomero, contador, mesero and vendedora here).
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Profesor|Maestro|Ingeniero|Programador|Contador|Electricista"
              "|Plomero|Químico farmacéutico|Cocinero|Mesero|Panadero|Policía|Bombero|Chofer|Camionero|Vendedor"
              "|Auxiliar administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo|Economista|Mecánico|Carpintero"
              "|Albañil|Agricultor|Estilista|Dentista|Traductor|Bibliotecario|Diseñador gráfico|Gerente de proyecto"
              "|Asesor inmobiliario|Recepcionista|Guardia de seguridad|Cajero|Técnico en computación|Secretario"
              "|Trabajador social|Licenciado en administración|Ingeniero civil|Contador público",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Profesora|Maestra|Ingeniera|Programadora|Contadora|Electricista"
                "|Plomera|Química farmacéutica|Cocinera|Mesera|Panadera|Policía|Bombera|Chofer|Camionera|Vendedora"
                "|Auxiliar administrativa|Veterinaria|Periodista|Fotógrafa|Psicóloga|Economista|Mecánica|Carpintera"
                "|Albañil|Agricultora|Estilista|Dentista|Traductora|Bibliotecaria|Diseñadora gráfica"
                "|Gerente de proyecto|Asesora inmobiliaria|Recepcionista|Guardia de seguridad|Cajera"
                "|Técnica en computación|Secretaria|Trabajadora social|Licenciada en administración|Ingeniera civil"
                "|Contadora pública",
    prefixes_male="Sr.|Sr.|Dr.|Lic.|Ing.",
    prefixes_female="Sra.|Sra.|Srta.|Dra.|Lic.",
    street_prefixes="Calle|Calle|Avenida|Avenida|Pasaje|Callejón",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|{{street_prefix}} {{city}}|Avenida Independencia|Avenida Libertad|Avenida Central"
                        "|Calle Principal|Avenida Los Álamos|Calle Las Flores",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Depto. %#|Depto. %##|Int. %|Piso %|Casa %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} y {{last_name}} {{company_suffix}}"
                    "|Grupo {{last_name}}|{{last_name}} Hermanos|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|Comercializadora {{last_name}} {{company_suffix}}|Distribuidora {{last_name}} {{company_suffix}}",
    company_suffixes="S.A.|S.A.|S.R.L.|S.A.S.",
)

LANGS["es_AR"] = dict(
    parent="es_419",
    # The River Plate's: mozo, colectivero, docente, escribano, kinesiólogo, martillero.
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Docente|Maestro|Ingeniero|Programador|Contador público"
              "|Electricista|Plomero|Gasista|Farmacéutico|Cocinero|Mozo|Panadero|Policía|Bombero|Colectivero|Remisero"
              "|Camionero|Vendedor|Empleado de comercio|Administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo"
              "|Economista|Mecánico|Carpintero|Albañil|Productor agropecuario|Peluquero|Odontólogo|Traductor público"
              "|Bibliotecario|Diseñador gráfico|Jefe de proyecto|Martillero|Corredor inmobiliario|Escribano"
              "|Kinesiólogo|Recepcionista|Vigilador|Cajero|Analista de sistemas|Kiosquero|Trabajador social",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Docente|Maestra|Ingeniera|Programadora|Contadora pública"
                "|Electricista|Plomera|Gasista|Farmacéutica|Cocinera|Moza|Panadera|Policía|Bombera|Colectivera"
                "|Remisera|Camionera|Vendedora|Empleada de comercio|Administrativa|Veterinaria|Periodista|Fotógrafa"
                "|Psicóloga|Economista|Mecánica|Carpintera|Albañil|Productora agropecuaria|Peluquera|Odontóloga"
                "|Traductora pública|Bibliotecaria|Diseñadora gráfica|Jefa de proyecto|Martillera"
                "|Corredora inmobiliaria|Escribana|Kinesióloga|Recepcionista|Vigiladora|Cajera|Analista de sistemas"
                "|Kiosquera|Trabajadora social",
    street_prefixes="Calle|Avenida|Av.|Pasaje|Boulevard|Diagonal",
    street_name_formats="{{last_name}}|{{last_name}}|Avenida {{last_name}}|{{first_name}} {{last_name}}"
                        "|Avenida Rivadavia|Avenida Corrientes|Avenida San Martín|Belgrano|Sarmiento|Mitre"
                        "|Avenida de Mayo|Moreno|Rivadavia|25 de Mayo|9 de Julio|Avenida Santa Fe|Lavalle|Florida"
                        "|Avenida Libertador|Urquiza|Alvear|Tucumán|Maipú|Esmeralda",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    # A hundred numbers to a block: three and four figures most often.
    building_number_formats="|".join(["%"] * 2 + ["%#"] * 5 + ["%##"] * 14 + ["%###"] * 19),
    secondary_address_formats="Piso %, Depto. A|Piso %, Depto. B|%º C|Piso %|Depto. %",
    company_suffixes="S.A.|S.R.L.|S.A.S.|S.A.",
)

# ---------------------------------------------------------------------------------------- Portuguese

LANGS["pt"] = dict(
    prefixes_male="Sr.|Sr.|Dr.|Eng.",
    prefixes_female="Sra.|Sra.|D.|Dra.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L}|{F} {L}|{F} {L} {L}|{P} {F} {L}",
    street_prefixes="Rua|Rua|Rua|Avenida|Travessa|Largo|Praça|Estrada|Alameda|Beco",
    street_name_formats="{{street_prefix}} {{first_name}} {{last_name}}|{{street_prefix}} {{last_name}}"
                        "|Rua da Liberdade|Avenida da República|Rua Direita"
                        "|Rua de Santo António|Rua do Comércio|Largo da Igreja|Rua 25 de Abril|Avenida Central"
                        "|Rua da Escola|Rua Nova|Praça do Município|Rua dos Bombeiros Voluntários",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}"
                           "|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%.º Esq.|%.º Dto.|%.º A|%.º B|R/C Esq.|R/C Dto.",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}} & Filhos {{company_suffix}}|Grupo {{last_name}}|{{last_name}} {{last_name}} {{company_suffix}}",
    company_suffixes="Lda.|Lda.|S.A.|Unipessoal Lda.",
    jobs_male="Advogado|Arquiteto|Médico|Enfermeiro|Professor|Engenheiro|Programador|Contabilista|Eletricista"
              "|Canalizador|Farmacêutico|Cozinheiro|Empregado de mesa|Padeiro|Polícia|Bombeiro|Motorista"
              "|Vendedor|Administrativo|Veterinário|Jornalista|Fotógrafo|Psicólogo|Economista|Mecânico"
              "|Carpinteiro|Pedreiro|Agricultor|Cabeleireiro|Dentista|Tradutor|Bibliotecário|Designer gráfico"
              "|Gestor de projeto|Consultor|Rececionista|Segurança|Técnico de informática",
    jobs_female="Advogada|Arquiteta|Médica|Enfermeira|Professora|Engenheira|Programadora|Contabilista|Eletricista"
                "|Canalizadora|Farmacêutica|Cozinheira|Empregada de mesa|Padeira|Polícia|Bombeira|Motorista"
                "|Vendedora|Administrativa|Veterinária|Jornalista|Fotógrafa|Psicóloga|Economista|Mecânica"
                "|Carpinteira|Pedreira|Agricultora|Cabeleireira|Dentista|Tradutora|Bibliotecária|Designer gráfica"
                "|Gestora de projeto|Consultora|Rececionista|Segurança|Técnica de informática",
    jobs="",
)

LANGS["pt_BR"] = dict(
    parent="pt",
    prefixes_male="Sr.|Sr.|Dr.",
    prefixes_female="Sra.|Sra.|Srta.|Dra.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Rua|Rua|Rua|Avenida|Travessa|Alameda|Praça|Estrada|Rodovia|Largo",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{last_name}}"
                        "|{{street_prefix}} {{city}}|Rua São José|Rua Sete de Setembro|Avenida Brasil|Rua XV de Novembro"
                        "|Rua Tiradentes|Avenida Getúlio Vargas|Rua Santos Dumont|Rua Rui Barbosa|Avenida Paulista"
                        "|Rua da Paz|Rua das Flores|Rua Duque de Caxias|Avenida Presidente Vargas|Rua Castro Alves",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}"
                           "|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats="%|%#|%##|%###|%##",
    secondary_address_formats="Apto. %#|Apto. %##|Casa %|Bloco %, Apto. %#|Sala %#",
    company_suffixes="Ltda.|Ltda.|S.A.|ME|EIRELI",
    jobs_male="Advogado|Arquiteto|Médico|Enfermeiro|Professor|Engenheiro|Programador|Contador|Eletricista"
              "|Encanador|Farmacêutico|Cozinheiro|Garçom|Padeiro|Policial|Bombeiro|Motorista|Vendedor"
              "|Auxiliar administrativo|Veterinário|Jornalista|Fotógrafo|Psicólogo|Economista|Mecânico"
              "|Carpinteiro|Pedreiro|Agricultor|Cabeleireiro|Dentista|Tradutor|Bibliotecário|Designer gráfico"
              "|Gerente de projetos|Analista de sistemas|Recepcionista|Vigilante|Corretor de imóveis",
    jobs_female="Advogada|Arquiteta|Médica|Enfermeira|Professora|Engenheira|Programadora|Contadora|Eletricista"
                "|Encanadora|Farmacêutica|Cozinheira|Garçonete|Padeira|Policial|Bombeira|Motorista|Vendedora"
                "|Auxiliar administrativa|Veterinária|Jornalista|Fotógrafa|Psicóloga|Economista|Mecânica"
                "|Carpinteira|Pedreira|Agricultora|Cabeleireira|Dentista|Tradutora|Bibliotecária|Designer gráfica"
                "|Gerente de projetos|Analista de sistemas|Recepcionista|Vigilante|Corretora de imóveis",
)

# ---------------------------------------------------------------------------------------- French

LANGS["fr"] = dict(
    prefixes_male="M.|M.|M.|Dr",
    prefixes_female="Mme|Mme|Mme|Dr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="rue|rue|rue|rue|avenue|boulevard|place|chemin|allée|impasse|route|quai|cours|passage",
    street_name_formats="{{street_prefix}} {{first_name}} {{last_name}}|{{street_prefix}} {{last_name}}"
                        "|{{street_prefix}} {{last_name}}|rue de la République"
                        "|rue Victor Hugo|rue de la Gare|rue de l'Église|rue Pasteur|rue Jean Jaurès|place de la Mairie"
                        "|rue du Moulin|avenue du Général de Gaulle|rue des Écoles|rue de la Paix|rue Principale"
                        "|chemin des Vignes|rue du Château|allée des Tilleuls|rue des Lilas|boulevard Gambetta"
                        "|rue Nationale|rue du Stade|impasse des Roses|rue de Verdun|rue de la Fontaine",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{building_number}} {{street_name}}|{{building_number}} bis {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Appartement %#|Bâtiment %, appartement %#|Étage %|Apt. %##",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} et {{last_name}}|{{last_name}} et Fils"
                    "|{{last_name}} {{company_suffix}}|Groupe {{last_name}}|Établissements {{last_name}}"
                    "|{{last_name}} {{last_name}} {{company_suffix}}",
    company_suffixes="SARL|SAS|SA|SASU|EURL|SNC",
    jobs_male="Avocat|Architecte|Médecin généraliste|Infirmier|Professeur des écoles|Professeur|Ingénieur|Développeur"
              "|Comptable|Électricien|Plombier|Pharmacien|Cuisinier|Serveur|Boulanger|Policier|Pompier"
              "|Chauffeur routier|Vendeur|Employé administratif|Vétérinaire|Journaliste|Photographe|Psychologue"
              "|Économiste|Mécanicien|Menuisier|Maçon|Agriculteur|Coiffeur|Dentiste|Traducteur|Bibliothécaire"
              "|Graphiste|Chef de projet|Expert-comptable|Agent immobilier|Notaire|Kinésithérapeute|Facteur",
    jobs_female="Avocate|Architecte|Médecin généraliste|Infirmière|Professeure des écoles|Professeure|Ingénieure"
                "|Développeuse|Comptable|Électricienne|Plombière|Pharmacienne|Cuisinière|Serveuse|Boulangère"
                "|Policière|Pompière|Chauffeuse routière|Vendeuse|Employée administrative|Vétérinaire|Journaliste"
                "|Photographe|Psychologue|Économiste|Mécanicienne|Menuisière|Maçonne|Agricultrice|Coiffeuse"
                "|Dentiste|Traductrice|Bibliothécaire|Graphiste|Cheffe de projet|Experte-comptable"
                "|Agente immobilière|Notaire|Kinésithérapeute|Factrice",
    jobs="",
)

LANGS["fr_CH"] = dict(
    parent="fr",
    # Swiss titles of the federal vocational certificates (as de_CH): fiduciaire, sommelière,
    # installateur sanitaire, gestionnaire du commerce de détail, médecin-dentiste.
    jobs_male="Avocat|Architecte|Médecin généraliste|Infirmier|Enseignant primaire|Maître secondaire|Ingénieur"
              "|Informaticien|Agent fiduciaire|Expert fiduciaire|Installateur-électricien|Installateur sanitaire"
              "|Pharmacien|Droguiste|Cuisinier|Sommelier|Boulanger-pâtissier-confiseur|Policier|Gendarme"
              "|Sapeur-pompier|Chauffeur poids lourd|Gestionnaire du commerce de détail|Employé de commerce"
              "|Vétérinaire|Journaliste|Photographe|Psychologue|Économiste|Mécanicien en automobiles|Menuisier"
              "|Charpentier|Maçon|Agriculteur|Vigneron|Coiffeur|Médecin-dentiste|Traducteur|Bibliothécaire|Graphiste"
              "|Chef de projet|Courtier immobilier|Notaire|Physiothérapeute|Facteur|Assistant socio-éducatif"
              "|Assistant en soins et santé communautaire|Polymécanicien|Horloger|Conseiller à la clientèle"
              "|Gérant de fortune|Ramoneur|Enseignant spécialisé",
    jobs_female="Avocate|Architecte|Médecin généraliste|Infirmière|Enseignante primaire|Maîtresse secondaire"
                "|Ingénieure|Informaticienne|Agente fiduciaire|Experte fiduciaire|Installatrice-électricienne"
                "|Installatrice sanitaire|Pharmacienne|Droguiste|Cuisinière|Sommelière"
                "|Boulangère-pâtissière-confiseuse|Policière|Gendarme|Sapeuse-pompière|Chauffeuse poids lourd"
                "|Gestionnaire du commerce de détail|Employée de commerce|Vétérinaire|Journaliste|Photographe"
                "|Psychologue|Économiste|Mécanicienne en automobiles|Menuisière|Charpentière|Maçonne|Agricultrice"
                "|Vigneronne|Coiffeuse|Médecin-dentiste|Traductrice|Bibliothécaire|Graphiste|Cheffe de projet"
                "|Courtière immobilière|Notaire|Physiothérapeute|Factrice|Assistante socio-éducative"
                "|Assistante en soins et santé communautaire|Polymécanicienne|Horlogère|Conseillère à la clientèle"
                "|Gérante de fortune|Ramoneuse|Enseignante spécialisée",
    street_prefixes="rue|rue|route|avenue|chemin|chemin|place|ruelle|sentier",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} des {{last_name}}"
                        "|rue du Lac|route de Lausanne|chemin des Vignes|rue du Marché|avenue de la Gare|rue du Temple"
                        "|Grand-Rue|rue de l'Hôpital|chemin du Bois|place du Village|route du Jura|rue des Alpes",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    company_suffixes="SA|Sàrl|SA|& Cie",
)

LANGS["fr_CA"] = dict(
    parent="fr",
    # Quebec's titles (Office québécois de la langue française): CPA, enseignante au primaire,
    # physiothérapeute, courtier immobilier, camionneur, préposé aux bénéficiaires.
    jobs_male="Avocat|Architecte|Médecin de famille|Infirmier|Enseignant au primaire|Enseignant au secondaire"
              "|Ingénieur|Programmeur-analyste|Comptable professionnel agréé|Électricien|Plombier|Pharmacien"
              "|Cuisinier|Serveur|Boulanger|Policier|Pompier|Camionneur|Vendeur|Adjoint administratif|Vétérinaire"
              "|Journaliste|Photographe|Psychologue|Économiste|Mécanicien|Charpentier-menuisier|Maçon|Agriculteur"
              "|Coiffeur|Dentiste|Traducteur|Bibliothécaire|Graphiste|Chargé de projet|Courtier immobilier|Notaire"
              "|Physiothérapeute|Facteur|Préposé aux bénéficiaires|Éducateur en service de garde"
              "|Technicien en informatique|Caissier|Commis d'entrepôt|Ébéniste|Courtier d'assurance"
              "|Conseiller en sécurité financière|Chauffeur d'autobus|Agent de sécurité"
              "|Technicien ambulancier paramédic",
    jobs_female="Avocate|Architecte|Médecin de famille|Infirmière|Enseignante au primaire|Enseignante au secondaire"
                "|Ingénieure|Programmeuse-analyste|Comptable professionnelle agréée|Électricienne|Plombière"
                "|Pharmacienne|Cuisinière|Serveuse|Boulangère|Policière|Pompière|Camionneuse|Vendeuse"
                "|Adjointe administrative|Vétérinaire|Journaliste|Photographe|Psychologue|Économiste|Mécanicienne"
                "|Charpentière-menuisière|Maçonne|Agricultrice|Coiffeuse|Dentiste|Traductrice|Bibliothécaire"
                "|Graphiste|Chargée de projet|Courtière immobilière|Notaire|Physiothérapeute|Factrice"
                "|Préposée aux bénéficiaires|Éducatrice en service de garde|Technicienne en informatique|Caissière"
                "|Commis d'entrepôt|Ébéniste|Courtière d'assurance|Conseillère en sécurité financière"
                "|Chauffeuse d'autobus|Agente de sécurité|Technicienne ambulancière paramédic",
    street_prefixes="rue|rue|rue|boulevard|avenue|chemin|montée|rang|place|croissant",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}}-{{last_name}}"
                        "|{{street_prefix}} {{last_name}}|rue Principale|rue Saint-Jean|boulevard Saint-Laurent"
                        "|rue Notre-Dame|chemin du Roy|rue Sainte-Catherine|boulevard René-Lévesque|rue de l'Église"
                        "|rue du Parc|avenue du Mont-Royal|rue Saint-Denis|rue Sherbrooke|rang Saint-Joseph",
    street_address_formats="{{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}"
                           "|{{building_number}}, {{street_name}}, {{secondary_address}}",
    building_number_formats=BLOCK_NUMBERS,
    secondary_address_formats="app. %|app. %#|bureau %##|suite %##",
    company_suffixes="inc.|ltée|S.E.N.C.|inc.",
)

# ---------------------------------------------------------------------------------------- German

LANGS["de"] = dict(
    prefixes_male="Herr|Herr|Herr|Dr.|Prof. Dr.",
    prefixes_female="Frau|Frau|Frau|Dr.|Prof. Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="straße|straße|straße|weg|weg|allee|platz|gasse|ring|damm|steig",
    street_name_formats="{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}"
                        "|Hauptstraße|Schulstraße|Gartenstraße|Bahnhofstraße"
                        "|Dorfstraße|Bergstraße|Birkenweg|Lindenstraße|Kirchstraße|Waldstraße|Ringstraße|Schillerstraße"
                        "|Goethestraße|Jahnstraße|Wiesenweg|Amselweg|Am Sportplatz|Mühlenweg|Rosenstraße|Feldstraße"
                        "|Am Markt|Friedhofstraße|Mozartstraße|Talstraße|Kastanienallee|Beethovenstraße|Sonnenweg",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%a|%#b",
    secondary_address_formats="Zimmer %##|Wohnung %#|%. OG|Apt. %#|Haus %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}}"
                    "|{{last_name}} & {{last_name}} {{company_suffix}}|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|{{last_name}} & Söhne|{{last_name}} Bau {{company_suffix}}|{{last_name}} Holding {{company_suffix}}",
    company_suffixes="GmbH|GmbH|GmbH|AG|KG|GmbH & Co. KG|OHG|e.K.|UG (haftungsbeschränkt)",
    jobs_male="Rechtsanwalt|Architekt|Arzt|Krankenpfleger|Lehrer|Ingenieur|Softwareentwickler|Steuerberater"
              "|Elektriker|Installateur|Apotheker|Koch|Kellner|Bäcker|Polizist|Feuerwehrmann|Berufskraftfahrer"
              "|Verkäufer|Bürokaufmann|Tierarzt|Journalist|Fotograf|Psychologe|Volkswirt|Kfz-Mechatroniker"
              "|Tischler|Maurer|Landwirt|Friseur|Zahnarzt|Übersetzer|Bibliothekar|Grafikdesigner|Projektleiter"
              "|Bankkaufmann|Immobilienmakler|Physiotherapeut|Erzieher|Altenpfleger|Industriemechaniker",
    jobs_female="Rechtsanwältin|Architektin|Ärztin|Krankenpflegerin|Lehrerin|Ingenieurin|Softwareentwicklerin"
                "|Steuerberaterin|Elektrikerin|Installateurin|Apothekerin|Köchin|Kellnerin|Bäckerin|Polizistin"
                "|Feuerwehrfrau|Berufskraftfahrerin|Verkäuferin|Bürokauffrau|Tierärztin|Journalistin|Fotografin"
                "|Psychologin|Volkswirtin|Kfz-Mechatronikerin|Tischlerin|Maurerin|Landwirtin|Friseurin|Zahnärztin"
                "|Übersetzerin|Bibliothekarin|Grafikdesignerin|Projektleiterin|Bankkauffrau|Immobilienmaklerin"
                "|Physiotherapeutin|Erzieherin|Altenpflegerin|Industriemechanikerin",
    jobs="",
)

LANGS["de_AT"] = dict(
    parent="de",
    prefixes_male="Herr|Herr|Herr|Dr.|Mag.|Ing.|DI",
    prefixes_female="Frau|Frau|Frau|Dr.|Mag.",
    street_suffixes="straße|straße|gasse|gasse|weg|platz|allee|ring|zeile",
    street_name_formats="{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}|{{last_name}}gasse"
                        "|Hauptstraße|Kirchengasse|Bahnhofstraße|Schulgasse|Dorfplatz|Wiener Straße|Lindengasse"
                        "|Mühlgasse|Feldgasse|Kirchenplatz|Grazer Straße|Sonnenweg|Am Anger|Waldgasse",
    secondary_address_formats="%|%#|%/%#|%/%",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}/{{secondary_address}}",
    company_suffixes="GmbH|GmbH|AG|KG|OG|GesmbH|e.U.",
)

LANGS["de_CH"] = dict(
    parent="de",
    street_suffixes="strasse|strasse|strasse|weg|gasse|platz|rain|matte|halde",
    street_name_formats="{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}|Bahnhofstrasse|Hauptstrasse"
                        "|Dorfstrasse|Kirchweg|Seestrasse|Schulhausstrasse|Bergstrasse|Industriestrasse|Gartenstrasse"
                        "|Feldstrasse|Rosenweg|Sonnenbergstrasse|Poststrasse|Zürcherstrasse|Bernstrasse|Lindenweg",
    building_number_formats=HOUSE_NUMBERS + "|%a",
    company_suffixes="AG|AG|GmbH|GmbH|& Co.|Genossenschaft",
    jobs_male="Rechtsanwalt|Architekt|Arzt|Pflegefachmann|Lehrer|Ingenieur|Informatiker|Treuhänder|Elektroinstallateur"
              "|Sanitärinstallateur|Apotheker|Koch|Kellner|Bäcker-Konditor|Polizist|Feuerwehrmann|Chauffeur"
              "|Detailhandelsfachmann|Kaufmann|Tierarzt|Journalist|Fotograf|Psychologe|Ökonom|Automobil-Mechatroniker"
              "|Schreiner|Maurer|Landwirt|Coiffeur|Zahnarzt|Übersetzer|Bibliothekar|Grafiker|Projektleiter"
              "|Bankfachmann|Physiotherapeut|Fachmann Betreuung|Polymechaniker",
    jobs_female="Rechtsanwältin|Architektin|Ärztin|Pflegefachfrau|Lehrerin|Ingenieurin|Informatikerin|Treuhänderin"
                "|Elektroinstallateurin|Sanitärinstallateurin|Apothekerin|Köchin|Kellnerin|Bäckerin-Konditorin"
                "|Polizistin|Feuerwehrfrau|Chauffeuse|Detailhandelsfachfrau|Kauffrau|Tierärztin|Journalistin"
                "|Fotografin|Psychologin|Ökonomin|Automobil-Mechatronikerin|Schreinerin|Maurerin|Landwirtin"
                "|Coiffeuse|Zahnärztin|Übersetzerin|Bibliothekarin|Grafikerin|Projektleiterin|Bankfachfrau"
                "|Physiotherapeutin|Fachfrau Betreuung|Polymechanikerin",
)

# ---------------------------------------------------------------------------------------- Italian

LANGS["it"] = dict(
    prefixes_male="Sig.|Sig.|Dott.|Ing.|Avv.",
    prefixes_female="Sig.ra|Sig.ra|Dott.ssa|Avv.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Via|Via|Via|Via|Viale|Piazza|Corso|Vicolo|Largo|Strada|Piazzale|Contrada",
    street_name_formats="{{street_prefix}} {{first_name}} {{last_name}}|{{street_prefix}} {{last_name}}"
                        "|{{street_prefix}} {{city}}|Via Roma|Via Garibaldi|Via Mazzini|Via Dante Alighieri"
                        "|Via Cavour|Piazza del Popolo|Via Giuseppe Verdi|Via Vittorio Emanuele II|Corso Italia"
                        "|Via della Repubblica|Via Marconi|Via XX Settembre|Via Matteotti|Via Manzoni|Via Milano"
                        "|Via San Giovanni|Via della Libertà|Via IV Novembre|Piazza Duomo|Via dei Mille",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}}, {{building_number}}"
                           "|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%/A|%#/B",
    secondary_address_formats="Scala %|Interno %#|Piano %|Appartamento %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}} e Figli {{company_suffix}}|{{last_name}} {{last_name}} {{company_suffix}}"
                    "|Gruppo {{last_name}}|Fratelli {{last_name}} {{company_suffix}}",
    company_suffixes="S.r.l.|S.r.l.|S.p.A.|S.n.c.|S.a.s.|S.r.l.s.",
    jobs_male="Avvocato|Architetto|Medico|Infermiere|Insegnante|Ingegnere|Programmatore|Commercialista|Elettricista"
              "|Idraulico|Farmacista|Cuoco|Cameriere|Panettiere|Poliziotto|Vigile del fuoco|Autista|Commesso"
              "|Impiegato|Veterinario|Giornalista|Fotografo|Psicologo|Economista|Meccanico|Falegname|Muratore"
              "|Agricoltore|Parrucchiere|Dentista|Traduttore|Bibliotecario|Grafico|Project manager|Notaio"
              "|Geometra|Agente immobiliare|Fisioterapista|Carabiniere|Postino",
    jobs_female="Avvocata|Architetta|Medica|Infermiera|Insegnante|Ingegnera|Programmatrice|Commercialista"
                "|Elettricista|Idraulica|Farmacista|Cuoca|Cameriera|Panettiera|Poliziotta|Vigile del fuoco"
                "|Autista|Commessa|Impiegata|Veterinaria|Giornalista|Fotografa|Psicologa|Economista|Meccanica"
                "|Falegname|Muratrice|Agricoltrice|Parrucchiera|Dentista|Traduttrice|Bibliotecaria|Grafica"
                "|Project manager|Notaia|Geometra|Agente immobiliare|Fisioterapista|Carabiniera|Postina",
    jobs="",
)

LANGS["it_CH"] = dict(
    parent="it",
    # Ticino's words: the fiduciario keeps the books, the police are cantonal (no carabinieri).
    jobs_male=LANGS["it"]["jobs_male"].replace("Commercialista", "Fiduciario")
    .replace("Carabiniere", "Agente di polizia").replace("Vigile del fuoco", "Pompiere"),
    jobs_female=LANGS["it"]["jobs_female"].replace("Commercialista", "Fiduciaria")
    .replace("Carabiniera", "Agente di polizia").replace("Vigile del fuoco", "Pompiera"),
    street_prefixes="Via|Via|Via|Viale|Piazza|Vicolo|Strada|Contrada|Salita",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    company_suffixes="SA|Sagl|SA|& Co.",
)

# ---------------------------------------------------------------------------------------- Dutch

LANGS["nl"] = dict(
    prefixes_male="Dhr.|Dhr.|Dhr.|Dr.|Ir.|Mr.",
    prefixes_female="Mevr.|Mevr.|Mevr.|Dr.|Ir.|Mr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_suffixes="straat|straat|straat|laan|laan|weg|plein|gracht|kade|singel|dijk|hof|steeg",
    street_name_formats="{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}"
                        "|Kerkstraat|Schoolstraat|Molenstraat|Dorpsstraat|Stationsweg|Julianastraat|Beatrixstraat"
                        "|Nieuwstraat|Wilhelminastraat|Markt|Kastanjelaan|Parallelweg|Molenweg|Prins Bernhardstraat"
                        "|Oranjestraat|Eikenlaan|Lindelaan|Industrieweg|Hoofdstraat|Emmastraat|Irenestraat",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%#a|%##-%|%#b",
    secondary_address_formats="bus %|%-hoog|huis %#|appartement %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}}|{{last_name}} en Zonen"
                    "|{{last_name}} {{company_suffix}}|{{last_name}} Groep {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}",
    company_suffixes="B.V.|B.V.|B.V.|N.V.|V.O.F.|Holding B.V.",
    jobs="Advocaat|Architect|Huisarts|Verpleegkundige|Leraar|Ingenieur|Softwareontwikkelaar|Accountant"
         "|Elektricien|Loodgieter|Apotheker|Kok|Ober|Bakker|Politieagent|Brandweerman|Vrachtwagenchauffeur"
         "|Verkoper|Administratief medewerker|Dierenarts|Journalist|Fotograaf|Psycholoog|Econoom|Monteur"
         "|Timmerman|Metselaar|Boer|Kapper|Tandarts|Vertaler|Bibliothecaris|Grafisch ontwerper|Projectleider"
         "|Notaris|Makelaar|Fysiotherapeut|Postbode|Beleidsmedewerker|Consultant|Docent",
)

LANGS["nl_BE"] = dict(
    parent="nl",
    # Flemish words: kinesitherapeut, schrijnwerker, kelner, bediende, leerkracht, landbouwer.
    jobs=LANGS["nl"]["jobs"].replace("Fysiotherapeut", "Kinesitherapeut").replace("Timmerman", "Schrijnwerker")
    .replace("Ober", "Kelner").replace("Administratief medewerker", "Bediende").replace("Leraar", "Leerkracht")
    .replace("Boer", "Landbouwer").replace("Beleidsmedewerker", "Ambtenaar").replace("Makelaar", "Vastgoedmakelaar"),
    street_suffixes="straat|straat|straat|laan|weg|plein|dreef|steenweg|lei|kouter|baan",
    street_name_formats="{{last_name}}{{street_suffix}}|{{last_name}}{{street_suffix}}|{{city}}steenweg"
                        "|Kerkstraat|Stationsstraat|Dorpsstraat|Molenstraat|Nieuwstraat|Schoolstraat|Kapelstraat"
                        "|Markt|Grote Markt|Stationsplein|Beukenlaan|Kasteeldreef|Hoogstraat|Veldstraat|Boomgaardstraat",
    secondary_address_formats="bus %|bus %#|bus %##",
    company_suffixes="BV|BV|NV|CV|VOF",
)

# ---------------------------------------------------------------------------------------- Nordic

LANGS["da"] = dict(
    prefixes_male="hr.|hr.|dr.",
    prefixes_female="fru|fru|dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="vej|vej|vej|gade|gade|alle|stræde|parken|torv|vænget|bakken|høj",
    street_name_formats="Møllevej|Ahornvej|Egevej|Bøgevej|Rosenvænget|Kærvej|Hybenvej|Lærkevej|Solvej|Kastanievej|Kirkevej|Skolevej|Bygaden|Engvej|Vestergade|Østergade|Nørregade|Søndergade"
                        "|Birkevej|Stationsvej|Skovvej|Byvej|Industrivej|Havnegade|Strandvejen|Kongevejen|Markvej",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%A|%#B",
    secondary_address_formats="%. th.|%. tv.|%. mf.|st. th.|st. tv.",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}} & Søn {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="ApS|ApS|A/S|I/S|K/S",
    jobs="Advokat|Arkitekt|Læge|Sygeplejerske|Folkeskolelærer|Ingeniør|Softwareudvikler|Revisor|Elektriker"
         "|VVS-installatør|Farmaceut|Kok|Tjener|Bager|Politibetjent|Brandmand|Lastbilchauffør|Butiksassistent"
         "|Kontorassistent|Dyrlæge|Journalist|Fotograf|Psykolog|Økonom|Mekaniker|Tømrer|Murer|Landmand|Frisør"
         "|Tandlæge|Oversætter|Bibliotekar|Grafisk designer|Projektleder|Pædagog|Social- og sundhedsassistent"
         "|Ejendomsmægler|Fysioterapeut|Postbud|Konsulent",
)

LANGS["sv"] = dict(
    prefixes_male="herr|herr|dr",
    prefixes_female="fru|fru|dr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="vägen|vägen|vägen|gatan|gatan|gatan|stigen|gränd|backen|torget|allén|leden",
    street_name_formats="Storgatan|Linnégatan|Vasagatan|Sveavägen|Götgatan|Bergsgatan|Tallvägen|Granvägen|Lärkvägen|Skolvägen|Kvarngatan|Skolgatan|Kyrkogatan|Drottninggatan|Kungsgatan|Järnvägsgatan|Parkvägen|Skogsvägen"
                        "|Ringvägen|Björkvägen|Industrivägen|Strandvägen|Sjövägen|Torggatan|Nygatan|Ekvägen|Hamngatan",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%A|%#B",
    secondary_address_formats="lgh 1%0%|lgh 100%|%tr|lgh 1%0%",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}}s {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="AB|AB|AB|HB|KB|Handelsbolag",
    jobs="Advokat|Arkitekt|Läkare|Sjuksköterska|Grundskollärare|Ingenjör|Systemutvecklare|Revisor|Elektriker"
         "|Rörmokare|Apotekare|Kock|Servitör|Bagare|Polis|Brandman|Lastbilschaufför|Butikssäljare"
         "|Administratör|Veterinär|Journalist|Fotograf|Psykolog|Ekonom|Mekaniker|Snickare|Murare|Lantbrukare"
         "|Frisör|Tandläkare|Översättare|Bibliotekarie|Grafisk formgivare|Projektledare|Förskollärare"
         "|Undersköterska|Fastighetsmäklare|Fysioterapeut|Brevbärare|Konsult",
)

LANGS["sv_FI"] = dict(
    parent="sv",
    street_suffixes="vägen|vägen|gatan|gatan|stigen|gränd|backen|torget|esplanaden",
    street_name_formats="Storgatan|Skolgatan|Mannerheimvägen|Alexandersgatan|Tavastvägen|Fabriksgatan|Hamngatan|Kaserngatan"
                        "|Kyrkogatan|Esplanaden|Strandvägen|Järnvägsgatan|Biblioteksgatan|Sjömansgatan|Kvarnvägen",
    company_suffixes="Ab|Oy Ab|Ab|Kb",
)

LANGS["no"] = dict(
    cldr="nb",
    wordfreq="nb",
    prefixes_male="herr|dr.",
    prefixes_female="fru|dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="veien|veien|veien|gata|gate|gata|vegen|stien|bakken|plassen|lia|svingen|alléen",
    street_name_formats="Storgata|Karl Johans gate|Bogstadveien|Markveien|Grensen|Skogveien|Granveien|Furuveien|Solbakken|Myrveien|Kirkegata|Kirkeveien|Skoleveien|Kongens gate|Dronningens gate|Strandveien|Industriveien"
                        "|Parkveien|Bjørkeveien|Stasjonsveien|Havnegata|Torggata|Nygata|Sentrumsveien|Bakkeveien",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%A|%#B",
    secondary_address_formats="H0%0%|H0%0%|H0%0%|H1%0%",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}} & Sønn {{company_suffix}}|{{city}} {{company_suffix}}",
    company_suffixes="AS|AS|AS|ASA|ANS|DA",
    jobs="Advokat|Arkitekt|Lege|Sykepleier|Lærer|Ingeniør|Systemutvikler|Revisor|Elektriker|Rørlegger|Farmasøyt"
         "|Kokk|Servitør|Baker|Politibetjent|Brannkonstabel|Lastebilsjåfør|Butikkmedarbeider|Konsulent"
         "|Veterinær|Journalist|Fotograf|Psykolog|Økonom|Mekaniker|Tømrer|Murer|Bonde|Frisør|Tannlege"
         "|Oversetter|Bibliotekar|Grafisk designer|Prosjektleder|Barnehagelærer|Helsefagarbeider"
         "|Eiendomsmegler|Fysioterapeut|Postbud|Sjømann",
)

# Finnish firms named after their town take the town in the genitive, which stem changes
# make (Turku: Turun, Haukipudas: Haukiputaan, Kaukajärvi: Kaukajärven); a "n" added to a
# drawn town cannot, so the genitives of the largest towns are written out and weighted
# to about one firm in four, as the other patterns are.
_FI_TOWNS_GEN = ("Helsingin Espoon Tampereen Vantaan Oulun Turun Jyväskylän Kuopion Lahden Porin Kouvolan "
                 "Joensuun Lappeenrannan Hämeenlinnan Vaasan Seinäjoen Rovaniemen Mikkelin Kotkan Salon "
                 "Porvoon Kokkolan Hyvinkään Lohjan Järvenpään Rauman Kajaanin Keravan Kirkkonummen "
                 "Nurmijärven Savonlinnan Nokian Ylöjärven Kangasalan Riihimäen Raision Imatran Kemin "
                 "Tornion Iisalmen Varkauden Raahen Valkeakosken Uudenkaupungin Naantalin Haukiputaan "
                 "Kempeleen Liedon Sipoon Pirkkalan Lempäälän Kaarinan Tuusulan Kuusamon Forssan").split()
_FI_COMPANY = "|".join(
    ["{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
     "|{{last_name}}-Yhtiöt {{company_suffix}}"] * len(_FI_TOWNS_GEN)
    + [t + " {{last_name}} {{company_suffix}}" for t in _FI_TOWNS_GEN])

LANGS["fi"] = dict(
    prefixes_male="herra|tri",
    prefixes_female="rouva|tri",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="katu|katu|katu|tie|tie|tie|kuja|polku|rinne|väylä|kaari|aukio",
    street_name_formats="Koulukatu|Mannerheimintie|Aleksanterinkatu|Hämeentie|Itäkatu|Länsikatu|Pohjoiskatu|Rautatienkatu|Tehtaankatu|Kirkkotie|Kuusitie|Männikkötie|Lehtotie|Kotikatu|Kauppatori|Kirkkokatu|Asemakatu|Rantatie|Kauppakatu|Mäkitie|Puistotie|Teollisuustie"
                        "|Myllytie|Koivukuja|Pajatie|Kalliotie|Hämeenkatu|Keskuskatu|Satamakatu|Peltotie",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}} {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS + "|%#a",
    secondary_address_formats="A %|A %#|B %#|C %#|as. %#",
    company_formats=_FI_COMPANY,
    company_suffixes="Oy|Oy|Oy|Oyj|Ky|Tmi",
    jobs="Asianajaja|Arkkitehti|Lääkäri|Sairaanhoitaja|Opettaja|Insinööri|Ohjelmistokehittäjä|Kirjanpitäjä"
         "|Sähköasentaja|Putkiasentaja|Proviisori|Kokki|Tarjoilija|Leipuri|Poliisi|Palomies|Kuorma-autonkuljettaja"
         "|Myyjä|Toimistosihteeri|Eläinlääkäri|Toimittaja|Valokuvaaja|Psykologi|Ekonomi|Mekaanikko|Puuseppä"
         "|Muurari|Maanviljelijä|Kampaaja|Hammaslääkäri|Kääntäjä|Kirjastonhoitaja|Graafinen suunnittelija"
         "|Projektipäällikkö|Lähihoitaja|Lastentarhanopettaja|Kiinteistönvälittäjä|Fysioterapeutti|Postinkantaja",
)

LANGS["is"] = dict(
    prefixes_male="herra|dr.",
    prefixes_female="frú|dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}",
    street_suffixes="gata|gata|vegur|vegur|stígur|braut|tún|holt|hlíð|lind|berg",
    street_name_formats="Aðalstræti|Skólavörðustígur|Hverfisgata|Grettisgata|Njálsgata|Frakkastígur|Ránargata|Hafnargata|Aðalgata|Kirkjubraut|Laugavegur|Hafnarstræti|Kirkjuvegur|Skólavegur"
                        "|Austurvegur|Vesturgata|Suðurgata|Bankastræti|Hringbraut|Miklabraut|Borgartún|Lækjargata"
                        "|Strandgata|Hólavegur|Túngata|Bergstaðastræti",
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}",
    building_number_formats=HOUSE_NUMBERS + "|%a",
    secondary_address_formats="íbúð %0#|%. hæð",
    company_formats="{{last_name}} {{company_suffix}}|{{city}} {{company_suffix}}|{{first_name}} og synir {{company_suffix}}",
    company_suffixes="ehf.|ehf.|hf.|sf.",
    jobs="Lögfræðingur|Arkitekt|Læknir|Hjúkrunarfræðingur|Kennari|Verkfræðingur|Forritari|Endurskoðandi"
         "|Rafvirki|Pípulagningamaður|Lyfjafræðingur|Kokkur|Þjónn|Bakari|Lögreglumaður|Slökkviliðsmaður"
         "|Bílstjóri|Sölumaður|Skrifstofumaður|Dýralæknir|Blaðamaður|Ljósmyndari|Sálfræðingur|Hagfræðingur"
         "|Bifvélavirki|Smiður|Múrari|Bóndi|Hárgreiðslumaður|Tannlæknir|Þýðandi|Bókasafnsfræðingur|Sjómaður",
)

# ---------------------------------------------------------------------------------------- Iberian and insular languages

LANGS["ca"] = dict(
    prefixes_male="Sr.|Sr.|Dr.",
    prefixes_female="Sra.|Sra.|Dra.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L} {L}|{F} {L}|{P} {F} {L} {L}",
    street_prefixes="Carrer|Carrer|Carrer|Carrer|Avinguda|Passeig|Plaça|Camí|Rambla|Passatge|Ronda|Travessera",
    street_name_formats="{{street_prefix}} de {{first_name}} {{last_name}}|{{street_prefix}} de {{last_name}}"
                        "|{{street_prefix}} de {{city}}|Carrer Major|Carrer de l'Església|Plaça Major|Carrer Nou"
                        "|Carrer de Sant Josep|Rambla de Catalunya|Passeig de Gràcia|Carrer del Sol|Carrer de la Pau"
                        "|Avinguda Diagonal|Carrer de Balmes|Carrer del Mar|Carrer de Sant Antoni|Plaça de la Vila",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%r %a|%n %a|%r %a|Baixos|Àtic",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} i {{last_name}} {{company_suffix}}"
                    "|{{last_name}} i Fills {{company_suffix}}|Grup {{last_name}}",
    company_suffixes="S.L.|S.L.|S.A.|S.C.C.L.",
    jobs="Advocat|Arquitecte|Metge|Infermer|Mestre|Professor|Enginyer|Programador|Comptable|Electricista"
         "|Lampista|Farmacèutic|Cuiner|Cambrer|Forner|Mosso d'Esquadra|Bomber|Xofer|Dependent|Administratiu"
         "|Veterinari|Periodista|Fotògraf|Psicòleg|Economista|Mecànic|Fuster|Paleta|Pagès|Perruquer"
         "|Dentista|Traductor|Bibliotecari|Dissenyador gràfic|Cap de projecte",
)

LANGS["eu"] = dict(
    cldr="eu",
    prefixes_male="Jn.|Dr.",
    prefixes_female="And.|Dr.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L} {L}|{F} {L}",
    street_suffixes="kalea|kalea|kalea|etorbidea|plaza|bidea|pasealekua|zeharkalea|auzoa",
    street_name_formats="{{last_name}} {{street_suffix}}|{{first_name}} {{last_name}} {{street_suffix}}"
                        "|{{city}} {{street_suffix}}|Kale Nagusia|Elizako kalea|Plaza Berria|Foruen pasealekua"
                        "|Gernikako Arbolaren kalea|Zumalakarregi kalea|Iturribide kalea|Kale Txikia|San Frantzisko kalea",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%. ezk.|%. esk.|%. A|%. B|Behea",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} eta {{last_name}} {{company_suffix}}"
                    "|{{city}}ko {{last_name}} {{company_suffix}}|{{last_name}} Taldea",
    company_suffixes="S.L.|S.A.|S.Koop.|S.L.",
    jobs="Abokatua|Arkitektoa|Medikua|Erizaina|Irakaslea|Ingeniaria|Programatzailea|Kontularia|Elektrikaria"
         "|Iturgina|Farmazialaria|Sukaldaria|Zerbitzaria|Okina|Ertzaina|Suhiltzailea|Gidaria|Saltzailea"
         "|Administraria|Albaitaria|Kazetaria|Argazkilaria|Psikologoa|Ekonomialaria|Mekanikaria|Arotza"
         "|Igeltseroa|Nekazaria|Ileapaintzailea|Dentista|Itzultzailea|Liburuzaina|Diseinatzaile grafikoa",
)

LANGS["gl"] = dict(
    prefixes_male="Sr.|Sr.|Dr.",
    prefixes_female="Sra.|Sra.|Dra.",
    name_patterns="{F} {L} {L}|{F} {L} {L}|{F} {L} {L}|{F} {L}|{P} {F} {L} {L}",
    street_prefixes="Rúa|Rúa|Rúa|Rúa|Avenida|Praza|Camiño|Paseo|Travesía|Estrada|Lugar|Corredoira",
    street_name_formats="{{street_prefix}} {{first_name}} {{last_name}}|{{street_prefix}} de {{last_name}}"
                        "|{{street_prefix}} de {{city}}|Rúa do Príncipe|Rúa Nova|Praza Maior|Rúa da Igrexa"
                        "|Rúa Real|Rúa do Sol|Avenida de Galicia|Rúa de Rosalía de Castro|Rúa do Franco"
                        "|Rúa da Paz|Praza do Concello|Rúa Castelao|Rúa Curros Enríquez",
    street_address_formats="{{street_name}}, {{building_number}}|{{street_name}}, {{building_number}}, {{secondary_address}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="%º esq.|%º dta.|%º A|%º B|Baixo",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} e {{last_name}} {{company_suffix}}"
                    "|{{last_name}} e Fillos {{company_suffix}}|Grupo {{last_name}}",
    company_suffixes="S.L.|S.L.|S.A.|S.Coop.G.",
    jobs="Avogado|Arquitecto|Médico|Enfermeiro|Mestre|Profesor|Enxeñeiro|Programador|Contable|Electricista"
         "|Fontaneiro|Farmacéutico|Cociñeiro|Camareiro|Panadeiro|Policía|Bombeiro|Condutor|Dependente"
         "|Administrativo|Veterinario|Xornalista|Fotógrafo|Psicólogo|Economista|Mecánico|Carpinteiro"
         "|Albanel|Labrego|Peiteador|Dentista|Tradutor|Bibliotecario|Mariñeiro|Mariscadora",
)

LANGS["ga"] = dict(
    prefixes_male="An tUasal|An tUasal|Dr.",
    prefixes_female="Bean|Iníon|Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Sráid|Bóthar|Ascaill|Lána|Plás|Cearnóg|Céide|Ard",
    street_name_formats="An Phríomhshráid|Sráid na hEaglaise|Bóthar an Bhaile Mhóir|Sráid an Rí|Bóthar na Páirce|Lána an Mhuilinn|Sráid an tSéipéil"
                        "|Bóthar an Stáisiúin|Sráid na Siopaí|Bóthar na Trá|Sráid an Mhargaidh|Bóthar na Scoile"
                        "|Sráid an Droichid|Bóthar an Chaisleáin|Sráid Uí Chonaill|Bóthar na Mainistreach",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Árasán %|Árasán %#|Aonad %#",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} agus a Mhac|{{last_name}} agus {{last_name}} {{company_suffix}}",
    company_suffixes="Teo.|Teo.|C.P.T.|Ltd",
    jobs="Dlíodóir|Ailtire|Dochtúir|Altra|Múinteoir|Innealtóir|Forbróir bogearraí|Cuntasóir|Leictreoir"
         "|Pluiméir|Poitigéir|Cócaire|Freastalaí|Báicéir|Garda|Comhraiceoir dóiteáin|Tiománaí|Díoltóir"
         "|Cléireach|Tréidlia|Iriseoir|Grianghrafadóir|Síceolaí|Eacnamaí|Meicneoir|Siúinéir|Feirmeoir"
         "|Gruagaire|Fiaclóir|Aistritheoir|Leabharlannaí|Dearthóir grafach|Iascaire|Léachtóir",
)

LANGS["cy"] = dict(
    prefixes_male="Mr|Mr|Dr",
    prefixes_female="Mrs|Ms|Miss|Dr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Heol|Stryd|Ffordd|Lôn|Rhodfa|Teras|Cilgant|Maes|Clos",
    street_name_formats="Stryd Fawr|Heol y Frenhines|Stryd y Castell|Ffordd y Brenin|Heol Isaf|Lôn Glan Môr|Stryd Gwydr|Heol y Wig|Heol yr Orsaf"
                        "|Heol y Capel|Ffordd yr Eglwys|Stryd y Bont|Heol y Parc|Lôn Goch|Maes y Dre|Heol Newydd"
                        "|Stryd y Farchnad|Ffordd Caerdydd|Heol y Felin|Rhodfa'r Môr|Teras Victoria",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Fflat %|Fflat %#|Uned %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} a'i Fab|{{last_name}} a {{last_name}} {{company_suffix}}",
    company_suffixes="Cyf.|Cyf.|CCC|Ltd",
    jobs="Cyfreithiwr|Pensaer|Meddyg|Nyrs|Athro|Athrawes|Peiriannydd|Datblygwr meddalwedd|Cyfrifydd|Trydanwr"
         "|Plymwr|Fferyllydd|Cogydd|Gweinydd|Pobydd|Heddwas|Diffoddwr tân|Gyrrwr|Gwerthwr|Clerc|Milfeddyg"
         "|Newyddiadurwr|Ffotograffydd|Seicolegydd|Economegydd|Mecanydd|Saer|Ffermwr|Triniwr gwallt|Deintydd"
         "|Cyfieithydd|Llyfrgellydd|Darlithydd|Gweinidog",
)

LANGS["mt"] = dict(
    prefixes_male="Is-Sur|Is-Sur|Dr",
    prefixes_female="Is-Sinjura|Is-Sinjura|Dr",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="Triq|Triq|Triq|Triq|Pjazza|Sqaq|Vjal|Telgħa",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Triq il-Kbira|Triq il-Knisja|Triq San Pawl|Triq ir-Repubblika|Triq il-Kunsill"
                        "|Triq is-Saqqajja|Triq il-Mitħna|Pjazza tal-Knisja|Triq il-Parroċċa|Triq San Ġużepp"
                        "|Triq il-Baħar|Triq Santa Marija|Triq l-Imdina|Triq il-Ġnien",
    street_address_formats="{{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Flat %|Flat %#|Blokk A, Flat %|Blokk B, Flat %",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & Sons {{company_suffix}}"
                    "|{{last_name}} Group {{company_suffix}}|{{last_name}} Brothers {{company_suffix}}",
    company_suffixes="Ltd|Ltd|p.l.c.|Co. Ltd",
    jobs="Avukat|Perit|Tabib|Infermier|Għalliem|Inġinier|Programmatur|Accountant|Elettriċista|Plamer|Spiżjar"
         "|Kok|Wejter|Furnar|Pulizija|Pompier|Xufier|Bejjiegħ|Skrivan|Veterinarju|Ġurnalist|Fotografu"
         "|Psikologu|Ekonomista|Mekkaniku|Mastrudaxxa|Bennej|Bidwi|Barbier|Dentist|Traduttur|Librar|Sajjied",
)

LANGS["lb"] = dict(
    cldr="lb",
    prefixes_male="Här|Här|Dr.",
    prefixes_female="Madame|Madame|Dr.",
    name_patterns="{F} {L}|{F} {L}|{F} {L}|{F} {L}|{P} {F} {L}",
    street_prefixes="rue|route|avenue|boulevard|place|chemin|allée",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} de {{city}}|Haaptstrooss|Kierchestrooss"
                        "|Schoulstrooss|Gaardestrooss|Bahnhofstrooss|Millewee|Bierg|Duerfstrooss|rue Principale"
                        "|rue de l'Église|rue du Moulin|route d'Arlon|Grand-Rue|rue de la Gare",
    street_address_formats="{{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    building_number_formats=HOUSE_NUMBERS + "|%a",
    secondary_address_formats="Appartement %#|%. Stack",
    company_formats="{{last_name}} {{company_suffix}}|{{last_name}} & {{last_name}} {{company_suffix}}"
                    "|{{last_name}} & Fils {{company_suffix}}",
    company_suffixes="S.à r.l.|S.à r.l.|S.A.|SARL-S|S.C.S.",
    # Luxembourgish titles; where the language borrows (Chauffer, Coiffer) in its own spelling.
    jobs="Affekot|Architekt|Dokter|Krankepfleeger|Schoulmeeschter|Schoulmeeschtesch|Professer|Ingenieur"
         "|Programméierer|Comptabel|Elektriker|Spengler|Apdikter|Kach|Kächin|Kellner|Bäcker|Metzler|Polizist"
         "|Pompjee|Chauffer|Buschauffer|Verkeefer|Verkeeferin|Beamten|Bankbeamten|Déierendokter|Journalist"
         "|Fotograf|Psycholog|Ekonomist|Mechaniker|Schräiner|Schlässer|Moler|Maurer|Steemetzer|Bauer|Wënzer"
         "|Gäertner|Fëscher|Coiffer|Coiffeuse|Schouschter|Zänndokter|Iwwersetzer|Bréifdréier|Hiewan|Riichter"
         "|Notaire|Zaldot|Paschtouer|Bibliothekar|Sekretärin",
)

# ---------------------------------------------------------------------------------------- Countries
# Streets of one country: the avenues and streets that its towns name after its own figures,
# dates and places (a Mexican Calle Hidalgo reads wrong in Lima). Street names built from a
# surname take the country's surnames.

LANGS["en_CA"] = dict(
    parent="en",
    company_suffixes="Inc.|Inc.|Ltd.|Corp.|Co.|Group|Holdings",
    street_suffixes="Street|Street|Avenue|Road|Drive|Crescent|Boulevard|Court|Place|Way|Trail|Line",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}"
                        "|Yonge Street|King Street West|Queen Street|Bloor Street|Dundas Street|Robson Street"
                        "|Granville Street|Jasper Avenue|Portage Avenue|Main Street|Wellington Street|Bank Street"
                        "|Barrington Street|Water Street|Macleod Trail|Whyte Avenue|Bay Street|Spadina Avenue"
                        "|Elgin Street|Kingsway|Broadway|Lakeshore Road|Sherbrooke Street|Victoria Avenue|Albert Street",
)
LANGS["en_PH"] = dict(
    parent="en",
    company_suffixes="Inc.|Inc.|Corporation|Corp.|Co.",
    street_suffixes="Street|Street|Street|Avenue|Road|Drive|Extension|Highway",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{first_name}} {{street_suffix}}"
                        "|Rizal Avenue|Mabini Street|Bonifacio Street|Luna Street|Del Pilar Street|Quezon Avenue"
                        "|Aguinaldo Highway|Roxas Boulevard|Katipunan Avenue|Taft Avenue|España Boulevard"
                        "|Shaw Boulevard|Ortigas Avenue|Aurora Boulevard|Burgos Street|Osmeña Boulevard"
                        "|Magsaysay Avenue|Gomez Street|Jacinto Street|Recto Avenue|Legarda Street|Colon Street",
    street_address_formats="{{building_number}} {{street_name}}|{{building_number}} {{street_name}}"
                           "|{{secondary_address}}, {{building_number}} {{street_name}}",
    building_number_formats=HOUSE_NUMBERS,
    secondary_address_formats="Unit %#|Unit %0#|Blk %# Lot %#|Rm. %0#",
)
LANGS["en_AU"] = dict(
    parent="en_GB",
    # Australian words (truck driver, publican, real estate agent) and the proprietary company.
    jobs="Accountant|Architect|Software Developer|Registered Nurse|Primary School Teacher|High School Teacher"
         "|Electrician|Plumber|Pharmacist|Civil Engineer|Solicitor|Barrister|General Practitioner|Dentist|Vet|Chef"
         "|Baker|Police Officer|Firefighter|Truck Driver|Retail Assistant|Marketing Manager|Graphic Designer"
         "|Data Analyst|Financial Planner|Journalist|Librarian|Carpenter|Motor Mechanic|Photographer|Psychologist"
         "|Social Worker|Real Estate Agent|Physiotherapist|Project Manager|Postal Delivery Officer|Aged Care Worker"
         "|Teacher's Aide|Receptionist|Public Servant|Bus Driver|Surveyor|Quantity Surveyor|Midwife|Paramedic"
         "|Optometrist|Hairdresser|Bricklayer|Landscape Gardener|Chartered Accountant|Bank Teller|Publican"
         "|Train Driver|Lecturer|Tiler|Concreter|Boilermaker|Diesel Fitter|Mine Worker|Barista"
         "|Disability Support Worker|Conveyancer|Childcare Worker|Shearer|Farmhand",
    company_suffixes="Pty Ltd|Pty Ltd|Pty Ltd|Pty Ltd|Ltd|& Co|Group",
    street_suffixes="Street|Street|Road|Road|Avenue|Drive|Court|Place|Crescent|Parade|Close|Way|Terrace|Lane|Highway",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{city}} {{street_suffix}}"
                        "|George Street|Pitt Street|Elizabeth Street|Collins Street|Bourke Street|Queen Street"
                        "|King Street|Victoria Street|High Street|Parramatta Road|Pacific Highway|Military Road"
                        "|Beach Road|Church Street|Main Road|Anzac Parade|Hay Street|Murray Street|Hindley Street"
                        "|Flinders Street|Swanston Street|Oxford Street|Stirling Highway|Brunswick Street",
    secondary_address_formats="Unit %|Unit %#|Apartment %#|Level %|Suite %",
)
LANGS["en_NZ"] = dict(
    parent="en_GB",
    jobs="Accountant|Architect|Software Developer|Registered Nurse|Primary School Teacher|Secondary School Teacher"
         "|Electrician|Plumber|Pharmacist|Civil Engineer|Lawyer|Barrister|GP|Dentist|Vet|Chef|Baker|Police Officer"
         "|Firefighter|Truck Driver|Retail Assistant|Marketing Manager|Graphic Designer|Data Analyst"
         "|Financial Adviser|Journalist|Librarian|Builder|Carpenter|Mechanic|Photographer|Psychologist|Social Worker"
         "|Real Estate Agent|Physiotherapist|Project Manager|Postie|Aged Care Worker|Teacher Aide|Receptionist"
         "|Public Servant|Bus Driver|Surveyor|Quantity Surveyor|Midwife|Paramedic|Optometrist|Hairdresser|Bricklayer"
         "|Gardener|Chartered Accountant|Bank Teller|Bar Manager|Train Driver|Lecturer|Dairy Farmer|Sheep Farmer"
         "|Shearer|Orchardist|Early Childhood Teacher|Forestry Worker|Barista|Courier Driver",
    company_suffixes="Limited|Limited|Ltd|Ltd|& Co|Group",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|{{city}} {{street_suffix}}"
                        "|Queen Street|Lambton Quay|Colombo Street|Great North Road|Dominion Road|Ponsonby Road"
                        "|Karangahape Road|Cuba Street|Willis Street|Riccarton Road|George Street|Victoria Street"
                        "|High Street|Main Street|Church Street|Beach Road|Manukau Road|Great South Road|Tay Street",
    secondary_address_formats="Unit %|Unit %#|Flat %|Apartment %#",
)
LANGS["en_IE"] = dict(
    parent="en_GB",
    # Garda, publican, HGV driver, special needs assistant.
    jobs="Accountant|Architect|Software Developer|Nurse|Primary School Teacher|Secondary School Teacher|Electrician"
         "|Plumber|Pharmacist|Civil Engineer|Solicitor|Barrister|GP|Dentist|Vet|Chef|Baker|Garda|Firefighter"
         "|HGV Driver|Sales Assistant|Marketing Manager|Graphic Designer|Data Analyst|Financial Adviser|Journalist"
         "|Librarian|Carpenter|Mechanic|Photographer|Psychologist|Social Worker|Estate Agent|Auctioneer"
         "|Physiotherapist|Project Manager|Postman|Healthcare Assistant|Special Needs Assistant|Receptionist"
         "|Civil Servant|Bus Driver|Quantity Surveyor|Midwife|Paramedic|Optician|Hairdresser|Bricklayer|Gardener"
         "|Chartered Accountant|Bank Official|Publican|Train Driver|Lecturer|Farmer|Dairy Farmer|Barman"
         "|Childcare Worker|Tax Consultant",
    company_suffixes="Limited|Limited|Ltd|DAC|PLC|& Co",
    street_name_formats="{{last_name}} {{street_suffix}}|{{city}} Road|Main Street|O'Connell Street|Grafton Street"
                        "|Patrick Street|Shop Street|Church Street|Bridge Street|Castle Street|Mill Street|Dublin Road"
                        "|Station Road|Green Street|New Street|Parnell Street|Market Street|Chapel Street|Abbey Street"
                        "|John Street|William Street|Pearse Street|Cork Road|Limerick Road|The Square|Fair Green",
)
LANGS["en_ZA"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Bar Owner").replace("Lorry Driver", "Truck Driver"),
    company_suffixes="(Pty) Ltd|(Pty) Ltd|(Pty) Ltd|Ltd|Inc.",
    street_suffixes="Street|Street|Road|Road|Avenue|Drive|Crescent|Close|Lane|Way",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Main Road|Church Street"
                        "|Voortrekker Road|Jan Smuts Avenue|Rivonia Road|Long Street|Loop Street|Commissioner Street"
                        "|Nelson Mandela Drive|Oxford Road|Louis Botha Avenue|Beach Road|Durban Road|Smith Street"
                        "|West Street|Pretorius Street|Adderley Street|Strand Street|Kloof Street|William Nicol Drive",
)
LANGS["en_NG"] = dict(
    parent="en_GB",
    jobs="Accountant|Chartered Accountant|Architect|Software Developer|Nurse|Teacher|Lecturer|Electrician|Plumber"
         "|Pharmacist|Civil Engineer|Petroleum Engineer|Lawyer|Barrister and Solicitor|Medical Doctor|Dentist"
         "|Veterinary Doctor|Caterer|Baker|Police Officer|Soldier|Customs Officer|Truck Driver|Tanker Driver"
         "|Bus Driver|Sales Representative|Marketer|Graphic Designer|Data Analyst|Banker|Journalist|Librarian"
         "|Carpenter|Mechanic|Vulcaniser|Welder|Photographer|Psychologist|Social Worker|Estate Surveyor"
         "|Quantity Surveyor|Physiotherapist|Project Manager|Civil Servant|Receptionist|Secretary|Security Guard"
         "|Trader|Tailor|Fashion Designer|Hairstylist|Event Planner|Farmer|Pastor|Imam|Bricklayer|Cleaner"
         "|Business Owner|POS Agent|Insurance Broker|Clearing Agent",
    company_suffixes="Limited|Limited|Nigeria Limited|Ltd|PLC|Ventures|Enterprises",
    street_suffixes="Street|Street|Road|Road|Avenue|Close|Crescent|Way|Drive",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Allen Avenue|Awolowo Road"
                        "|Adeola Odeku Street|Ahmadu Bello Way|Herbert Macaulay Way|Broad Street|Marina Road"
                        "|Ikorodu Road|Adetokunbo Ademola Street|Aminu Kano Crescent|Opebi Road|Obafemi Awolowo Way"
                        "|Ogunlana Drive|Akin Adesola Street|Isaac John Street|Nnamdi Azikiwe Street|Aba Road"
                        "|Ozumba Mbadiwe Avenue|Bode Thomas Street|Toyin Street",
)
LANGS["en_KE"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Matatu Driver"),
    company_suffixes="Limited|Limited|Ltd|& Co",
    street_suffixes="Road|Road|Street|Avenue|Lane|Drive|Close|Way",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Moi Avenue|Kenyatta Avenue"
                        "|Ngong Road|Waiyaki Way|Uhuru Highway|Kimathi Street|Tom Mboya Street|Haile Selassie Avenue"
                        "|Mombasa Road|Thika Road|Jogoo Road|Langata Road|Argwings Kodhek Road|Muindi Mbingu Street"
                        "|Koinange Street|Biashara Street|Ronald Ngala Street|Lenana Road|Kiambu Road|Oginga Odinga Street",
)
LANGS["en_GH"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Trotro Driver"),
    company_suffixes="Limited|Limited|Ltd|& Co",
    street_suffixes="Street|Road|Road|Avenue|Close|Lane|Crescent",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Oxford Street"
                        "|Independence Avenue|Liberation Road|Kwame Nkrumah Avenue|Ring Road Central|Spintex Road"
                        "|Castle Road|Cantonments Road|Liberia Road|Barnes Road|Dzorwulu Road|Patrice Lumumba Road"
                        "|Kojo Thompson Road|Nsawam Road|Awudome Road|Osu Badu Street|Lagos Avenue|Graphic Road"
                        "|Achimota Road|Tetteh Quarshie Avenue",
)
LANGS["en_UG"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Boda Boda Rider"),
    company_suffixes="Limited|Limited|Ltd|& Co",
    street_suffixes="Road|Road|Street|Avenue|Close|Lane|Drive",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Kampala Road|Jinja Road"
                        "|Entebbe Road|Bombo Road|Acacia Avenue|Yusuf Lule Road|Nkrumah Road|Parliament Avenue"
                        "|Kira Road|Lumumba Avenue|Buganda Road|Nile Avenue|Kyaddondo Road|Ggaba Road|Muyenga Road"
                        "|Gayaza Road|Masaka Road|Hoima Road|Bukoto Street|Kololo Hill Drive",
)
LANGS["en_PK"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Rickshaw Driver").replace("Lorry Driver", "Truck Driver"),
    company_suffixes="(Private) Limited|(Pvt.) Ltd.|(Pvt.) Ltd.|Limited",
    street_suffixes="Road|Road|Street|Avenue|Boulevard|Lane",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Shahrah-e-Faisal|The Mall"
                        "|Jinnah Avenue|Shahrah-e-Quaideen|Ferozepur Road|Jail Road|Canal Road|M.A. Jinnah Road"
                        "|Tariq Road|Zamzama Boulevard|Murree Road|University Road|Khayaban-e-Iqbal"
                        "|Allama Iqbal Road|Main Boulevard Gulberg|GT Road|Saddar Road|Constitution Avenue|Club Road",
)
LANGS["en_JM"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Bar Owner").replace("Lorry Driver", "Truck Driver"),
    company_suffixes="Limited|Limited|Ltd|& Co",
    street_suffixes="Road|Road|Street|Avenue|Drive|Lane|Close|Crescent",
    street_name_formats="{{last_name}} {{street_suffix}}|{{last_name}} {{street_suffix}}|Hope Road"
                        "|Constant Spring Road|Half Way Tree Road|Hagley Park Road|Spanish Town Road"
                        "|Marcus Garvey Drive|Barbican Road|Old Hope Road|Trafalgar Road|Knutsford Boulevard"
                        "|Molynes Road|Red Hills Road|Harbour Street|King Street|Orange Street|Duke Street"
                        "|Waltham Park Road|Washington Boulevard|Mountain View Avenue|Windward Road",
)
LANGS["en_MT"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Bar Owner"),
    company_suffixes="Limited|Limited|Ltd|p.l.c.",
    street_suffixes="Street|Street|Road|Square",
    street_name_formats="{{last_name}} Street|Republic Street|Merchants Street|St Paul Street|Old Bakery Street"
                        "|Tower Road|The Strand|Main Street|St Joseph High Street|Old Theatre Street|Archbishop Street"
                        "|St Ursula Street|South Street|St Anne Street|Constitution Street|Mosta Road|Naxxar Road"
                        "|Zabbar Road|Triq il-Kbira|Triq San Ġużepp|Triq il-Kungress Ewkaristiku",
)
LANGS["en_SG"] = dict(
    parent="en_GB",
    jobs=LANGS["en_GB"]["jobs"].replace("Pub Landlord", "Hawker"),
    company_suffixes="Pte. Ltd.|Pte. Ltd.|Pte. Ltd.|Ltd.|LLP",
    street_suffixes="Road|Road|Street|Avenue|Drive|Crescent|Lane|Close",
    street_name_formats="Orchard Road|North Bridge Road|Serangoon Road|Bukit Timah Road|Thomson Road"
                        "|Upper Thomson Road|Jalan Besar|Beach Road|Victoria Street|Nicoll Highway|Tanjong Pagar Road"
                        "|Ang Mo Kio Avenue 3|Tampines Street 21|Bedok North Avenue 1|Yishun Ring Road"
                        "|Jurong West Street 42|Toa Payoh Lorong 1|Clementi Avenue 2|Woodlands Drive 14"
                        "|Hougang Avenue 8|Jalan Bukit Merah|Sims Avenue|Geylang Road|Holland Road",
)

LANGS["es_MX"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Avenida|Avenida|Calzada|Boulevard|Privada|Callejón|Andador|Circuito",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|{{street_prefix}} {{city}}|Calle Hidalgo|Avenida Juárez|Calle Morelos|Calle 5 de Mayo"
                        "|Avenida de la Reforma|Avenida Insurgentes|Calle Madero|Avenida Revolución|Calle Guerrero"
                        "|Avenida Universidad|Calle Allende|Calle Zaragoza|Avenida Vallarta|Calzada de Tlalpan"
                        "|Calle 16 de Septiembre|Avenida Constituyentes|Calle Aldama|Calle Matamoros"
                        "|Avenida López Mateos|Avenida Chapultepec",
)
LANGS["es_CL"] = dict(
    parent="es_419",
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Profesor|Maestro|Ingeniero|Programador|Contador|Electricista"
              "|Gásfiter|Químico farmacéutico|Cocinero|Garzón|Panadero|Policía|Bombero|Chofer|Camionero|Vendedor"
              "|Auxiliar administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo|Economista|Mecánico|Carpintero"
              "|Albañil|Agricultor|Estilista|Dentista|Traductor|Bibliotecario|Diseñador gráfico|Gerente de proyecto"
              "|Asesor inmobiliario|Recepcionista|Guardia de seguridad|Cajero|Técnico en computación|Secretario"
              "|Trabajador social|Licenciado en administración|Ingeniero civil|Contador público",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Profesora|Maestra|Ingeniera|Programadora|Contadora|Electricista"
                "|Gásfiter|Química farmacéutica|Cocinera|Garzona|Panadera|Policía|Bombera|Chofer|Camionera|Vendedora"
                "|Auxiliar administrativa|Veterinaria|Periodista|Fotógrafa|Psicóloga|Economista|Mecánica|Carpintera"
                "|Albañil|Agricultora|Estilista|Dentista|Traductora|Bibliotecaria|Diseñadora gráfica"
                "|Gerente de proyecto|Asesora inmobiliaria|Recepcionista|Guardia de seguridad|Cajera"
                "|Técnica en computación|Secretaria|Trabajadora social|Licenciada en administración|Ingeniera civil"
                "|Contadora pública",
    street_prefixes="Calle|Avenida|Avenida|Pasaje|Pasaje|Camino",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida Libertador Bernardo O'Higgins|Avenida Providencia|Avenida Apoquindo|Huérfanos"
                        "|Agustinas|Moneda|Avenida Vicuña Mackenna|Avenida Irarrázaval|Avenida Matta|San Diego"
                        "|Avenida Grecia|Avenida Pajaritos|Arturo Prat|Avenida Manuel Montt|Merced|Avenida Los Leones"
                        "|Avenida Pedro de Valdivia|Bandera|Avenida Recoleta|Esmeralda|Avenida Departamental",
)
LANGS["es_CO"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Carrera|Carrera|Avenida|Transversal|Diagonal",
    street_name_formats="Avenida Boyacá|Avenida Caracas|Avenida El Dorado|Autopista Norte|Avenida Chile"
                        "|Avenida Jiménez|Avenida Las Américas|Avenida Primero de Mayo|Avenida Ciudad de Cali"
                        "|Avenida Circunvalar|Avenida Suba|Avenida Boyacá|Avenida Oriental|Avenida El Poblado"
                        "|Avenida Santander|Avenida Pedro de Heredia",
    # Street and cross-street numbers of the grid ("Carrera 7 # 45-12") come from these.
    building_number_formats="%|%#|%#|%#|1%#|%#A|%#B",
)
LANGS["es_PE"] = dict(
    parent="es_419",
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Profesor|Maestro|Ingeniero|Programador|Contador|Electricista"
              "|Plomero|Químico farmacéutico|Cocinero|Mozo|Panadero|Policía|Bombero|Chofer|Camionero|Vendedor"
              "|Auxiliar administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo|Economista|Mecánico|Carpintero"
              "|Albañil|Agricultor|Estilista|Dentista|Traductor|Bibliotecario|Diseñador gráfico|Gerente de proyecto"
              "|Asesor inmobiliario|Recepcionista|Guardia de seguridad|Cajero|Técnico en computación|Secretario"
              "|Trabajador social|Licenciado en administración|Ingeniero civil|Contador público",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Profesora|Maestra|Ingeniera|Programadora|Contadora|Electricista"
                "|Plomera|Química farmacéutica|Cocinera|Moza|Panadera|Policía|Bombera|Chofer|Camionera|Vendedora"
                "|Auxiliar administrativa|Veterinaria|Periodista|Fotógrafa|Psicóloga|Economista|Mecánica|Carpintera"
                "|Albañil|Agricultora|Estilista|Dentista|Traductora|Bibliotecaria|Diseñadora gráfica"
                "|Gerente de proyecto|Asesora inmobiliaria|Recepcionista|Guardia de seguridad|Cajera"
                "|Técnica en computación|Secretaria|Trabajadora social|Licenciada en administración|Ingeniera civil"
                "|Contadora pública",
    street_prefixes="Calle|Jirón|Jirón|Avenida|Avenida|Pasaje|Prolongación|Malecón",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida Arequipa|Jirón de la Unión|Avenida Javier Prado|Avenida Abancay|Avenida Grau"
                        "|Jirón Ucayali|Avenida Brasil|Avenida Larco|Avenida La Marina|Avenida Angamos|Jirón Huallaga"
                        "|Jirón Lampa|Avenida Tacna|Avenida Alfonso Ugarte|Avenida Benavides|Jirón Junín"
                        "|Avenida Túpac Amaru|Avenida Venezuela|Calle Schell|Avenida Pardo",
)
LANGS["es_VE"] = dict(
    parent="es_419",
    jobs_male="Abogado|Arquitecto|Médico|Enfermero|Profesor|Maestro|Ingeniero|Programador|Contador|Electricista"
              "|Plomero|Químico farmacéutico|Cocinero|Mesonero|Panadero|Policía|Bombero|Chofer|Camionero|Vendedor"
              "|Auxiliar administrativo|Veterinario|Periodista|Fotógrafo|Psicólogo|Economista|Mecánico|Carpintero"
              "|Albañil|Agricultor|Estilista|Dentista|Traductor|Bibliotecario|Diseñador gráfico|Gerente de proyecto"
              "|Asesor inmobiliario|Recepcionista|Guardia de seguridad|Cajero|Técnico en computación|Secretario"
              "|Trabajador social|Licenciado en administración|Ingeniero civil|Contador público",
    jobs_female="Abogada|Arquitecta|Médica|Enfermera|Profesora|Maestra|Ingeniera|Programadora|Contadora|Electricista"
                "|Plomera|Química farmacéutica|Cocinera|Mesonera|Panadera|Policía|Bombera|Chofer|Camionera|Vendedora"
                "|Auxiliar administrativa|Veterinaria|Periodista|Fotógrafa|Psicóloga|Economista|Mecánica|Carpintera"
                "|Albañil|Agricultora|Estilista|Dentista|Traductora|Bibliotecaria|Diseñadora gráfica"
                "|Gerente de proyecto|Asesora inmobiliaria|Recepcionista|Guardia de seguridad|Cajera"
                "|Técnica en computación|Secretaria|Trabajadora social|Licenciada en administración|Ingeniera civil"
                "|Contadora pública",
    street_prefixes="Calle|Avenida|Avenida|Transversal|Vereda|Carrera",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida Urdaneta|Avenida Baralt|Avenida Francisco de Miranda|Avenida Libertador"
                        "|Avenida Bolívar|Avenida Andrés Bello|Avenida Universidad|Avenida Fuerzas Armadas"
                        "|Avenida Sucre|Avenida Rómulo Gallegos|Calle Real de Sabana Grande|Avenida Las Delicias"
                        "|Avenida 5 de Julio|Avenida Lara|Avenida Principal de Las Mercedes|Avenida Páez"
                        "|Avenida San Martín|Avenida Intercomunal",
)
LANGS["es_EC"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Pasaje|Callejón",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida Amazonas|Avenida 10 de Agosto|Avenida 6 de Diciembre|Avenida de los Shyris"
                        "|Avenida Eloy Alfaro|Avenida 9 de Octubre|Avenida Naciones Unidas|Calle García Moreno"
                        "|Calle Venezuela|Avenida Patria|Avenida Colón|Avenida 12 de Octubre|Avenida Mariscal Sucre"
                        "|Avenida Francisco de Orellana|Malecón Simón Bolívar|Calle Pichincha|Avenida Olmedo",
)
LANGS["es_BO"] = dict(
    parent="es_419",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida 16 de Julio|Avenida Arce|Avenida 6 de Agosto|Avenida Camacho|Calle Comercio"
                        "|Calle Sagárnaga|Avenida Busch|Avenida Villazón|Avenida Ballivián|Avenida Monseñor Rivero"
                        "|Avenida Cristo Redentor|Avenida Heroínas|Calle Potosí|Avenida América|Calle Jaén"
                        "|Avenida Montes|Avenida Mariscal Santa Cruz|Calle Murillo|Avenida Juan Pablo II",
)
LANGS["es_PY"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Pasaje",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|Avenida Mariscal López|Avenida España|Avenida Eusebio Ayala|Avenida Artigas|Palma|Estrella"
                        "|Avenida Mariscal Estigarribia|Chile|Independencia Nacional|Avenida Santa Teresa"
                        "|Avenida Aviadores del Chaco|Avenida Fernando de la Mora|25 de Mayo|Avenida Brasilia"
                        "|Avenida Sacramento|Yegros|Iturbe|Avenida Carlos Antonio López|General Díaz",
)
LANGS["es_CR"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Paseo|Boulevard",
    street_name_formats="Avenida Central|Avenida Segunda|Paseo Colón|Avenida 1|Avenida 3|Avenida 4|Avenida 10"
                        "|Calle 1|Calle 3|Calle 5|Calle 9|Calle 11|Calle 21|Calle Blancos|Boulevard Rohrmoser"
                        "|Calle de la Amargura|Paseo de los Estudiantes|Avenida Pérez Zeledón|Calle Real"
                        "|Avenida Escazú|Calle Morenos",
)
LANGS["es_PA"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Avenida|Vía|Vía",
    street_name_formats="{{street_prefix}} {{last_name}}|Avenida Balboa|Vía España|Avenida Central|Calle 50"
                        "|Vía Argentina|Avenida Justo Arosemena|Vía Israel|Avenida Perú|Vía Porras"
                        "|Avenida Ricardo J. Alfaro|Vía Brasil|Calle Uruguay|Avenida Samuel Lewis"
                        "|Calle Aquilino de la Guardia|Vía Transístmica|Avenida Domingo Díaz|Avenida Cuba"
                        "|Avenida Belisario Porras",
)
LANGS["es_GT"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Calzada|Boulevard|Callejón|Diagonal",
    street_name_formats="Avenida La Reforma|Avenida Las Américas|Avenida Petapa|Calzada Roosevelt"
                        "|Calzada Aguilar Batres|Avenida Bolívar|Sexta Avenida|Séptima Avenida|Avenida Elena"
                        "|Calzada San Juan|Avenida Hincapié|Calzada Atanasio Tzul|Boulevard Liberación"
                        "|Avenida Simeón Cañas|Boulevard Los Próceres|4a Calle|10a Calle|18 Calle"
                        "|Avenida del Ferrocarril|Calzada La Paz",
)
LANGS["es_HN"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Boulevard",
    street_name_formats="{{street_prefix}} {{last_name}}|Boulevard Morazán|Avenida Juan Pablo II|Boulevard Suyapa"
                        "|Avenida La Paz|Avenida Cervantes|Boulevard Centroamérica|Avenida Los Próceres|Calle Real"
                        "|Avenida Jerez|Boulevard Kuwait|Boulevard del Norte|Avenida Circunvalación"
                        "|Avenida Tiburcio Carías Andino|Boulevard Fuerzas Armadas|Calle La Isla"
                        "|Avenida República de Chile",
)
LANGS["es_SV"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Avenida|Pasaje|Alameda|Boulevard",
    street_name_formats="{{street_prefix}} {{last_name}}|Paseo General Escalón|Alameda Roosevelt"
                        "|Boulevard de los Héroes|Avenida España|Alameda Juan Pablo II|Boulevard del Hipódromo"
                        "|Calle Arce|Calle Rubén Darío|Avenida Olímpica|Boulevard Constitución|Avenida Masferrer"
                        "|Calle Delgado|Calle El Progreso|Avenida Cuscatlán|Boulevard Venezuela|Carretera Panamericana",
)
LANGS["es_NI"] = dict(
    parent="es_419",
    street_prefixes="Calle|Avenida|Carretera|Pista",
    street_name_formats="Carretera a Masaya|Avenida Bolívar|Carretera Norte|Carretera Sur|Pista Juan Pablo II"
                        "|Avenida Universitaria|Calle Colón|Avenida Simón Bolívar|Pista de la Resistencia"
                        "|Calle Real Xalteva|Calle La Calzada|Avenida Central|Calle El Triunfo|Carretera Panamericana"
                        "|Calle Atravesada|Avenida Roosevelt|Calle 27 de Mayo",
)
LANGS["es_DO"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Avenida|Avenida",
    street_name_formats="{{street_prefix}} {{last_name}}|Avenida Winston Churchill|Avenida 27 de Febrero"
                        "|Avenida John F. Kennedy|Avenida Abraham Lincoln|Avenida Máximo Gómez|Avenida Tiradentes"
                        "|Avenida Independencia|Calle El Conde|Avenida Duarte|Avenida George Washington"
                        "|Avenida Núñez de Cáceres|Avenida Sarasota|Avenida Bolívar|Calle Las Damas"
                        "|Avenida Rómulo Betancourt|Avenida Luperón|Calle Mella|Avenida Estrella Sadhalá|Calle Sánchez",
)
LANGS["es_CU"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Avenida",
    street_name_formats="Calle 23|Paseo del Prado|Calle Obispo|Calle Línea|Avenida de los Presidentes|Malecón"
                        "|Calle San Lázaro|Calle Neptuno|Calle Reina|Calle Galiano|Avenida Salvador Allende"
                        "|Calle Infanta|Calle Mercaderes|Calle O'Reilly|Quinta Avenida|Calle Zapata|Calle Belascoaín"
                        "|Calle Monte|Calle Compostela|Calle Cuba|Calle Martí|Calle Maceo",
)
LANGS["es_PR"] = dict(
    parent="es_419",
    street_prefixes="Calle|Calle|Avenida",
    street_name_formats="{{street_prefix}} {{last_name}}|Calle Fortaleza|Calle San Francisco|Avenida Ponce de León"
                        "|Avenida Ashford|Calle Loíza|Avenida Muñoz Rivera|Calle del Cristo|Calle Luna|Calle Tetuán"
                        "|Avenida Roosevelt|Avenida Las Américas|Calle Comercio|Avenida Kennedy|Calle Sol"
                        "|Calle San Sebastián|Avenida Jesús T. Piñero|Calle Marina|Avenida de Diego|Calle McLeary"
                        "|Avenida Baldorioty de Castro",
)
LANGS["es_UY"] = dict(
    parent="es_AR",
    street_name_formats="{{last_name}}|{{last_name}}|Avenida {{last_name}}|Avenida 18 de Julio|Avenida Italia"
                        "|Bulevar Artigas|Avenida Rivera|Avenida Agraciada|Avenida Brasil|Avenida Millán|Sarandí"
                        "|Rincón|Colonia|Mercedes|Uruguay|Paysandú|Soriano|Canelones|Durazno|Maldonado|Ejido"
                        "|Yaguarón|Convención|Juan Carlos Gómez|Misiones|Treinta y Tres|Zabala"
                        "|Avenida General Flores|Bulevar España|Avenida 8 de Octubre|Camino Carrasco",
)

LANGS["pt_AO"] = dict(
    parent="pt",
    street_name_formats="{{street_prefix}} {{first_name}} {{last_name}}|Rua Rainha Ginga|Avenida 4 de Fevereiro"
                        "|Rua Major Kanhangulo|Avenida Comandante Valódia|Rua Amílcar Cabral|Avenida Deolinda Rodrigues"
                        "|Rua Frederico Engels|Avenida Lenine|Rua Direita da Samba|Avenida Hoji Ya Henda"
                        "|Rua Comandante Che Guevara|Avenida Ho Chi Minh|Largo do Kinaxixi|Rua da Missão"
                        "|Avenida 21 de Janeiro|Rua Kwame Nkrumah|Avenida Revolução de Outubro",
)

LANGS["fr_BE"] = dict(
    parent="fr",
    # Belgian titles: instituteur, régent, agent de police, technicien de surface.
    jobs_male="Avocat|Architecte|Médecin généraliste|Infirmier|Instituteur|Régent|Professeur|Ingénieur civil"
              "|Ingénieur industriel|Développeur|Comptable|Comptable-fiscaliste|Électricien|Chauffagiste|Plombier"
              "|Pharmacien|Cuisinier|Serveur|Boulanger-pâtissier|Agent de police|Inspecteur de police|Pompier"
              "|Chauffeur poids lourd|Chauffeur de bus|Vendeur|Employé|Employé communal|Ouvrier|Vétérinaire"
              "|Journaliste|Photographe|Psychologue|Économiste|Mécanicien|Menuisier|Maçon|Agriculteur|Coiffeur"
              "|Dentiste|Traducteur|Bibliothécaire|Graphiste|Chef de projet|Agent immobilier|Notaire|Kinésithérapeute"
              "|Facteur|Aide-soignant|Éducateur|Technicien de surface|Fonctionnaire|Conseiller fiscal|Friturier"
              "|Chocolatier|Brasseur",
    jobs_female="Avocate|Architecte|Médecin généraliste|Infirmière|Institutrice|Régente|Professeure|Ingénieure civile"
                "|Ingénieure industrielle|Développeuse|Comptable|Comptable-fiscaliste|Électricienne|Chauffagiste"
                "|Plombière|Pharmacienne|Cuisinière|Serveuse|Boulangère-pâtissière|Agente de police"
                "|Inspectrice de police|Pompière|Chauffeuse poids lourd|Chauffeuse de bus|Vendeuse|Employée"
                "|Employée communale|Ouvrière|Vétérinaire|Journaliste|Photographe|Psychologue|Économiste|Mécanicienne"
                "|Menuisière|Maçonne|Agricultrice|Coiffeuse|Dentiste|Traductrice|Bibliothécaire|Graphiste"
                "|Cheffe de projet|Agente immobilière|Notaire|Kinésithérapeute|Factrice|Aide-soignante|Éducatrice"
                "|Technicienne de surface|Fonctionnaire|Conseillère fiscale|Puéricultrice|Chocolatière|Brasseuse",
    street_prefixes="rue|rue|rue|avenue|chaussée|place|boulevard|chemin|clos|drève|square",
    street_name_formats="{{street_prefix}} {{last_name}}|{{street_prefix}} {{first_name}} {{last_name}}"
                        "|rue de la Loi|chaussée de Waterloo|avenue Louise|rue Neuve|boulevard Anspach"
                        "|chaussée d'Ixelles|rue Royale|place Flagey|rue de la Station|rue de l'Église|rue du Centre"
                        "|rue de la Gare|chaussée de Bruxelles|rue Haute|place Communale|rue des Wallons"
                        "|rue Saint-Gilles|boulevard d'Avroy|rue de Fer|chaussée de Louvain",
    # Belgian addresses put the number after the street, and a box number after it.
    street_address_formats="{{street_name}} {{building_number}}|{{street_name}} {{building_number}}"
                           "|{{street_name}} {{building_number}} {{secondary_address}}",
    secondary_address_formats="bte %|bte %#|boîte %",
    company_suffixes="SRL|SRL|SA|SC|SNC|SComm",
)
LANGS["fr_SN"] = dict(
    parent="fr",
    street_name_formats="{{street_prefix}} {{last_name}}|avenue Cheikh Anta Diop|avenue Léopold Sédar Senghor"
                        "|boulevard de la République|avenue Blaise Diagne|rue Carnot|avenue Lamine Guèye"
                        "|route de Ouakam|avenue Bourguiba|boulevard du Centenaire de la Commune de Dakar|rue Félix Faure"
                        "|avenue El Hadji Malick Sy|route des Almadies|avenue Georges Pompidou|rue Mohamed V"
                        "|corniche Ouest|avenue Cheikh Amadou Bamba|route de Rufisque",
)
LANGS["fr_CI"] = dict(
    parent="fr",
    street_name_formats="{{street_prefix}} {{last_name}}|boulevard Lagunaire|boulevard de la République"
                        "|avenue Chardy|boulevard Latrille|boulevard Valéry Giscard d'Estaing|rue des Jardins"
                        "|boulevard de Marseille|boulevard Nangui Abrogoua|avenue Noguès|rue du Commerce"
                        "|boulevard François Mitterrand|avenue Terrasson de Fougères|boulevard de la Paix"
                        "|rue Pierre et Marie Curie|voie Triomphale|boulevard Félix Houphouët-Boigny",
)
LANGS["fr_CM"] = dict(
    parent="fr",
    street_name_formats="{{street_prefix}} {{last_name}}|boulevard du 20 Mai|avenue Kennedy|avenue Ahmadou Ahidjo"
                        "|boulevard de la Liberté|rue Joss|avenue de Gaulle|boulevard de la Réunification|rue Njo-Njo"
                        "|avenue Foch|rue Drouot|rue Manga Bell|avenue Charles Atangana|avenue Monseigneur Vogt"
                        "|rue King Akwa|boulevard de l'Unité|avenue Douala Manga Bell",
)

LANGS["de_LI"] = dict(
    parent="de_CH",
    street_name_formats="{{last_name}}{{street_suffix}}|Städtle|Landstrasse|Aeulestrasse|Herrengasse|Kirchstrasse"
                        "|Feldkircher Strasse|Essanestrasse|Zollstrasse|Austrasse|Im Rietacker|Schaanerstrasse"
                        "|Lettstrasse|Fürst-Franz-Josef-Strasse|Pradafant|Wuhrstrasse|Poststrasse|Dorfstrasse"
                        "|Im Gapetsch|Industriestrasse",
)
# Luxembourg's streets bear their official French names, also in German text.
LANGS["de_LU"] = dict(
    parent="de",
    street_name_formats="rue de la Gare|Grand-Rue|avenue de la Liberté|boulevard Royal|route d'Arlon|rue du Fossé"
                        "|route d'Esch|rue de Hollerich|avenue Pasteur|rue Principale|rue de l'Église|rue des Jardins"
                        "|rue du Moulin|rue de Luxembourg|rue Dicks|avenue de la Gare|rue de Strasbourg|rue des Prés"
                        "|boulevard Grande-Duchesse Charlotte|rue Michel Rodange|rue de Mamer",
    street_address_formats="{{building_number}}, {{street_name}}|{{building_number}}, {{street_name}}",
    company_suffixes="S.à r.l.|S.à r.l.|S.A.|SARL-S|S.e.c.s.",
)
